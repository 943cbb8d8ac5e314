// The window program's start: checks that a display is named and answers, starts SDL
// and opens the window.
#include "window/sdl_start.h"

#include <SDL.h>

#include "window/sdl_display_check.h"
#include "window/sdl_display_errors.h"
#include "window/sdl_endings.h"
#include "window/sdl_window.h"

bool start_window(std::string& error) {
    if (!display_can_be_tried(error)) return false;
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The window's own pixels, not a GL context behind them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    install_ending_signals();
    if (!start_video(error)) return false;
    install_display_error_ending();
    if (!open_window(error)) return false;
    SDL_StartTextInput();
    return true;
}
