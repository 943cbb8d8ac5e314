// Drawing the window. The picture is scaled straight into the window's own pixels (no
// GL context, no render target), so each frame is written once, and only the rows that
// changed are scaled and sent while the window keeps its surface.
#include "window/sdl_draw.h"

#include <vector>

#include "shared/picture_change.h"
#include "shared/redraw.h"
#include "shared/sharp_scale.h"

static SDL_Surface* drawn_surface; // the window surface drawn last

// Only for a video driver that gives the window no pixels of its own: one streaming
// texture of the window's size, copied to it 1:1.
static SDL_Renderer* renderer;
static SDL_Texture* frame_texture;
static int texture_width, texture_height;
static std::vector<uint32_t> frame_pixels;

// Scales the whole picture for a surface in another pixel format than the scaler's,
// and converts it.
static void draw_converted(const HostPicture& picture, SDL_Surface* surface) {
    frame_pixels.resize(static_cast<size_t>(surface->w) * surface->h);
    sharp_scale(picture, frame_pixels.data(), surface->w, surface->h, surface->w);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, frame_pixels.data(),
                      surface->w * 4, surface->format->format, surface->pixels, surface->pitch);
}

// The picture scaled into the window's own pixels; false when the window has none (then
// the texture draws it).
static bool draw_into_window_surface(SDL_Window* window, const HostPicture& picture) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return false;
    const Uint32 format = surface->format->format;
    const bool direct = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    const PictureRows due = take_redraw(surface->w, surface->h);
    // A surface other than the one drawn last holds none of the picture.
    const bool whole = due.whole || surface != drawn_surface || !direct;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        drop_redraw();
        return true;
    }
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    RowSpan rows{0, surface->h};
    if (!direct)
        draw_converted(picture, surface);
    else if (whole)
        sharp_scale(picture, pixels, surface->w, surface->h, surface->pitch / 4);
    else
        rows = sharp_scale_rows(picture, pixels, surface->w, surface->h, surface->pitch / 4,
                                due.top, due.bottom);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    drawn_surface = surface;
    const SDL_Rect changed{0, rows.first, surface->w, rows.last - rows.first};
    if (whole)
        SDL_UpdateWindowSurface(window);
    else if (changed.h > 0)
        SDL_UpdateWindowSurfaceRects(window, &changed, 1);
    return true;
}

// The streaming texture of the renderer's output size, made again at a new size.
static bool size_frame_texture(int width, int height) {
    if (frame_texture == nullptr || width != texture_width || height != texture_height) {
        if (frame_texture != nullptr) SDL_DestroyTexture(frame_texture);
        frame_texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, width, height);
        texture_width = width;
        texture_height = height;
    }
    return frame_texture != nullptr;
}

// The whole picture scaled into one streaming texture of the window's size, copied 1:1.
static void draw_through_texture(SDL_Window* window, const HostPicture& picture) {
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
    int width = 0, height = 0;
    if (renderer != nullptr) SDL_GetRendererOutputSize(renderer, &width, &height);
    if (renderer == nullptr || !size_frame_texture(width, height)) {
        drop_redraw();
        return;
    }
    take_redraw(width, height); // the texture takes the whole picture every time
    frame_pixels.resize(static_cast<size_t>(width) * height);
    sharp_scale(picture, frame_pixels.data(), width, height, width);
    SDL_UpdateTexture(frame_texture, nullptr, frame_pixels.data(), width * 4);
    SDL_RenderCopy(renderer, frame_texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

void draw_window(SDL_Window* window) {
    if (window == nullptr || !picture_taken()) {
        drop_redraw();
        return;
    }
    const HostPicture shown = taken_picture();
    if (renderer != nullptr || !draw_into_window_surface(window, shown))
        draw_through_texture(window, shown);
}

void forget_frame_texture() {
    if (frame_texture != nullptr) SDL_DestroyTexture(frame_texture);
    frame_texture = nullptr;
    redraw_whole();
}

void close_drawing() {
    if (frame_texture != nullptr) SDL_DestroyTexture(frame_texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    frame_texture = nullptr;
    renderer = nullptr;
    drawn_surface = nullptr;
}
