// The short tone for a refused key, through the first sound device. The device is
// opened at the first beep; without one the beep is silent, and it is not tried again.
#include <SDL.h>

#include <array>

#include "host/host.h"

constexpr int BEEP_RATE = 44100; // samples per second
constexpr int BEEP_HERTZ = 800;
constexpr int BEEP_SAMPLES = BEEP_RATE / 4; // a quarter of a second
constexpr int16_t BEEP_LEVEL = 6000;        // well below full scale

static SDL_AudioDeviceID beep_device;
static bool sound_unavailable;
static std::array<int16_t, BEEP_SAMPLES> beep_tone;

// A square wave: the level flips at every half period.
static void make_beep_tone() {
    for (int i = 0; i < BEEP_SAMPLES; ++i)
        beep_tone[i] = (i * 2 * BEEP_HERTZ / BEEP_RATE) % 2 == 0 ? BEEP_LEVEL : -BEEP_LEVEL;
}

static bool open_beep_device() {
    if (beep_device != 0) return true;
    if (sound_unavailable) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = BEEP_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        beep_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (beep_device == 0) {
        sound_unavailable = true;
        return false;
    }
    make_beep_tone();
    SDL_PauseAudioDevice(beep_device, 0);
    return true;
}

void host_beep() {
    if (!open_beep_device()) return;
    // A held key beeps once at a time, not a growing queue of tones.
    SDL_ClearQueuedAudio(beep_device);
    SDL_QueueAudio(beep_device, beep_tone.data(), sizeof beep_tone);
}
