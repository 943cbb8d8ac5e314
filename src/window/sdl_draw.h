// Drawing the window: the picture scaled into the window's own pixels, or through a
// texture where the video driver gives the window none.
#pragma once

#include <SDL.h>

// Draws what is due (shared/redraw.h) of the picture shown last into `window`,
// letterboxed; drops it when there is no window or no picture yet.
void draw_window(SDL_Window* window);

// The renderer lost its textures: the texture is made again, and the whole is due.
void forget_frame_texture();

// Destroys the texture and the renderer, before their window is destroyed.
void close_drawing();
