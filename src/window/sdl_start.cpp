// The window program's start: checks that a display is named and answers, starts SDL
// and opens the window.
#include "window/sdl_start.h"

#include <SDL.h>
#include <cstdlib>

#include "window/sdl_display_check.h"
#include "window/sdl_display_errors.h"
#include "window/sdl_endings.h"
#include "window/sdl_window.h"

bool start_window(std::string& error) {
    if (!display_can_be_tried(error)) return false;
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The window's own pixels, not a GL context behind them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The window's class is the program's desktop id (KITE_APP_ID), so that a desktop
    // matches the window to its entry and icon; a class the user set is kept.
    setenv("SDL_VIDEO_X11_WMCLASS", KITE_APP_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", KITE_APP_ID, 0);
    install_ending_signals();
    if (!start_video(error)) return false;
    install_display_error_ending();
    if (!open_window(error)) return false;
    SDL_StartTextInput();
    return true;
}
