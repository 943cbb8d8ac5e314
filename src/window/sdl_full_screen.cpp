#include "window/sdl_full_screen.h"

#include "shared/redraw.h"

// The mouse pointer hides in full screen once the mouse has rested this long.
constexpr Uint64 POINTER_REST_MS = 2000;
static Uint64 pointer_moved_at;
static bool pointer_hidden;

static bool full_screen(SDL_Window* window) {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so either kind of full
    // screen counts.
    return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

static void show_pointer(bool shown) {
    // Outside full screen settle_pointer asks for this at every call, so an unchanged state
    // returns early.
    if (pointer_hidden == !shown) return;
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
    pointer_hidden = !shown;
}

void toggle_full_screen(SDL_Window* window) {
    const bool full = full_screen(window);
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    pointer_moved();
    redraw_whole(); // a size change event may not follow when the size stays
}

void pointer_moved() {
    pointer_moved_at = SDL_GetTicks64();
    show_pointer(true);
}

int settle_pointer(SDL_Window* window) {
    if (!full_screen(window)) {
        show_pointer(true);
        return -1;
    }
    if (pointer_hidden) return -1;
    const Uint64 rested = SDL_GetTicks64() - pointer_moved_at;
    if (rested >= POINTER_REST_MS) {
        show_pointer(false);
        return -1;
    }
    // After 500 ms of rest, 1500 is returned.
    return static_cast<int>(POINTER_REST_MS - rested);
}
