#include "window/sdl_endings.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <unistd.h>

#include "host/host.h"

constexpr int INTERRUPT_STATUS = 130;

// The status a failure report ends with, or -1 while none has been reported. Read by
// the signal handlers, so written only whole.
static volatile std::sig_atomic_t reported_status = -1;

void host_failure_status(int status) { reported_status = status; }

int window_close_status() { return reported_status >= 0 ? reported_status : 0; }

// The process ends at once: nothing is left to save, and the display and sound
// connections close with it.
static void end_on_signal(int signal) {
    if (reported_status >= 0) _exit(reported_status);
    _exit(signal == SIGINT ? INTERRUPT_STATUS : 0);
}

void install_ending_signals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = end_on_signal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// The process's end closes the window and the display connections. Closing them here
// as well races with the wake-up that SDL sends itself when the window is closed: the
// display can then report the destroyed window as an error and end the process with 1.
void host_exit(int status) { std::exit(status); }
