// Full screen and the mouse pointer: Alt+Enter (sdl_keys.h) switches full screen, and
// in full screen the pointer hides while the mouse rests.
#pragma once

#include <SDL.h>

// Switches `window` to full screen or back, shows the pointer and has the whole drawn.
void toggle_full_screen(SDL_Window* window);

// The mouse moved: the pointer shows, and its rest begins again.
void pointer_moved();

// Hides the pointer once the mouse has rested in full screen; the time until then in
// ms, or -1 when nothing is to happen.
int settle_pointer(SDL_Window* window);
