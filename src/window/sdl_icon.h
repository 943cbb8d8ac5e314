// The window's icon: the program's own small kite of the title screen.
#pragma once

#include <SDL.h>

void set_window_icon(SDL_Window* window);
