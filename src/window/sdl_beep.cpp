// The short tone for a refused key, through the first sound device. The device is
// opened for a beep and closed again once the tone has played, so that no sound thread
// runs while the program waits; without a device the beep is silent, and it is not
// tried again.
#include "window/sdl_beep.h"

#include <SDL.h>

#include <array>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include "shared/beep_tone.h"
#include "host/host.h"

constexpr int BEEP_RATE = 44100; // samples per second
constexpr int BEEP_SAMPLES = BEEP_RATE * BEEP_MS / 1000;
constexpr int DEVICE_SAMPLES = 1024;        // the device's own buffer, played after the queue
constexpr int DEVICE_MS = 1000 * DEVICE_SAMPLES / BEEP_RATE + 1;

static SDL_AudioDeviceID beep_device;
static bool sound_unavailable;
static Uint64 tone_ends_at;
static std::array<int16_t, BEEP_SAMPLES> beep_tone;

// A square wave: the level flips at every half period.
static void make_beep_tone() {
    for (int i = 0; i < BEEP_SAMPLES; ++i)
        beep_tone[i] = (i * 2 * BEEP_HERTZ / BEEP_RATE) % 2 == 0 ? BEEP_LEVEL : -BEEP_LEVEL;
}

#if defined(__linux__)
static void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

// The ALSA library prints its own errors ("ALSA lib ... cannot find card '0'") on
// standard error unless it is given a handler; SDL loads the same library, so one set
// here holds for SDL's calls too.
static void quiet_alsa() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) return;
    auto set_handler = reinterpret_cast<int (*)(ErrorHandler)>(
        dlsym(alsa, "snd_lib_error_set_handler"));
    if (set_handler != nullptr) set_handler(ignore_alsa_error);
}
#else
static void quiet_alsa() {}
#endif

static void close_beep_device() {
    SDL_CloseAudioDevice(beep_device);
    beep_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

static bool open_beep_device() {
    if (beep_device != 0) return true;
    if (sound_unavailable) return false;
    static bool first = true;
    if (first) {
        quiet_alsa();
        make_beep_tone();
        first = false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = BEEP_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = DEVICE_SAMPLES;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        sound_unavailable = true;
        return false;
    }
    beep_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (beep_device == 0) {
        // Nothing is left running: a sound system kept open would watch for devices.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sound_unavailable = true;
        return false;
    }
    SDL_PauseAudioDevice(beep_device, 0);
    return true;
}

void host_beep() {
    if (!open_beep_device()) return;
    // A held key beeps once at a time, not a growing queue of tones.
    SDL_ClearQueuedAudio(beep_device);
    SDL_QueueAudio(beep_device, beep_tone.data(), sizeof beep_tone);
    tone_ends_at = SDL_GetTicks64() + BEEP_MS + DEVICE_MS;
}

int settle_beep() {
    if (beep_device == 0) return -1;
    const Uint64 now = SDL_GetTicks64();
    if (now < tone_ends_at) return static_cast<int>(tone_ends_at - now);
    if (SDL_GetQueuedAudioSize(beep_device) > 0) return DEVICE_MS;
    close_beep_device();
    return -1;
}
