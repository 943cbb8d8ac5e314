/*
 * Gives the window its built-in icon, or does nothing when built without KITE_WINDOW_ICON.
 */
#include "window/sdl_icon.h"

#if defined(KITE_WINDOW_ICON)
#include "window_icon.h" // drawn by the frames tool at build time

void set_window_icon(SDL_Window* window) {
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(WindowIcon), WINDOW_ICON_SIZE, WINDOW_ICON_SIZE, 32,
        WINDOW_ICON_SIZE * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    // Frees only the surface, which borrowed its pixels from WindowIcon.
    SDL_FreeSurface(icon);
}
#else
void set_window_icon(SDL_Window*) {}
#endif
