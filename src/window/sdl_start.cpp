// The window program's start: checks that a display is named and answers, starts SDL
// and opens the window.
#include "window/sdl_start.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "window/sdl_display_errors.h"
#include "window/sdl_endings.h"
#include "window/sdl_window.h"

static std::string display_names() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string names = std::string("DISPLAY=") + (x11 ? x11 : "") + " WAYLAND_DISPLAY=";
    return names + (wayland ? wayland : "");
}

// SDL falls back to drivers that draw nowhere when no display answers; the program
// would then wait, unseen, for keys that cannot come.
static bool video_reaches_a_screen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (std::getenv("SDL_VIDEODRIVER") != nullptr || driver == nullptr) return true;
    return std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

bool start_window(std::string& error) {
#if defined(__unix__) && !defined(__APPLE__)
    const bool x11 = std::getenv("DISPLAY") != nullptr;
    const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!x11 && !wayland && !std::getenv("SDL_VIDEODRIVER")) {
        error = "a graphical display is needed, but neither DISPLAY nor WAYLAND_DISPLAY is "
                "set (start it from a desktop session, or under Xvfb from package xvfb)";
        return false;
    }
    // Only the display that is named is tried: a Wayland library asked for a display
    // that is not there prints its own complaint.
    if (x11 && !wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    const char* wayland_name = std::getenv("WAYLAND_DISPLAY");
    if (!x11 && wayland && wayland_name[0] != '/' && std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        error = "a graphical display is needed, but WAYLAND_DISPLAY=" + std::string(wayland_name) +
                " names no socket: XDG_RUNTIME_DIR, the folder that holds it, is not set";
        return false;
    }
#endif
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The window's own pixels, not a GL context behind them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    install_ending_signals();
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!started || !video_reaches_a_screen()) {
        error = "a graphical display is needed, but none answers at " + display_names() +
                (started ? "" : std::string(" (") + SDL_GetError() + ")") +
                "; it takes a running X11 or Wayland desktop, or Xvfb from package xvfb";
        return false;
    }
    install_display_error_ending();
    if (!open_window(error)) return false;
    SDL_StartTextInput();
    return true;
}
