// The program's window: shows the 640 x 350 picture at the 4:3 shape of the screen it
// was made for, waits for keys without using the processor, and ends the program when
// the window is closed. The picture is scaled straight into the window's own pixels
// (no GL context, no render target), so each frame is written once.
#include "window/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/host.h"
#include "shared/key_queue.h"
#include "window/sdl_beep.h"
#include "window/sdl_endings.h"
#include "window/sdl_icon.h"
#include "window/sdl_keys.h"
#include "shared/picture_change.h"
#include "shared/redraw.h"
#include "shared/sharp_scale.h"

static SDL_Window* window;
static bool window_visible;
static SDL_Surface* drawn_surface; // the window surface drawn last

// Only for a video driver that gives the window no pixels of its own: one streaming
// texture of the window's size, copied to it 1:1.
static SDL_Renderer* renderer;
static SDL_Texture* frame_texture;
static int texture_width, texture_height;
static std::vector<uint32_t> frame_pixels;

// The mouse pointer hides in full screen once the mouse has rested this long.
constexpr Uint64 POINTER_REST_MS = 2000;
static Uint64 pointer_moved_at;
static bool pointer_hidden;

// The largest 4:3 size within seven eighths of the desktop, at least 640 x 480.
static void first_window_size(int& width, int& height) {
    SDL_Rect usable{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int fit = std::min(usable.w * 7 / 8, usable.h * 7 / 8 * 4 / 3) / 4 * 4;
    width = std::max(fit, PICTURE_WIDTH);
    height = width * 3 / 4;
}

static bool create_window(std::string& error) {
    int width, height;
    first_window_size(width, height);
    window = SDL_CreateWindow("Tessary Kite", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        error = std::string("cannot open the window: ") + SDL_GetError() +
                " (SDL2 with a graphical display; package libsdl2-2.0-0)";
        return false;
    }
    set_window_icon(window);
    SDL_SetWindowMinimumSize(window, 320, 240);
    window_visible = false;
    return true;
}

static void close_window() {
    if (frame_texture != nullptr) SDL_DestroyTexture(frame_texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    frame_texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    drawn_surface = nullptr;
}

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
    if (!create_window(error)) return false;
    SDL_StartTextInput();
    return true;
}

// The picture scaled into the window's own pixels; false when the window has none (then
// the texture draws it). Only the rows that changed are scaled and sent while the window
// keeps its surface.
static bool draw_into_window_surface(const HostPicture& picture) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return false;
    const Uint32 format = surface->format->format;
    const bool direct = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    const Redraw due = take_redraw(surface->w, surface->h);
    // A surface other than the one drawn last holds none of the picture.
    const bool whole = due.whole || surface != drawn_surface || !direct;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        drop_redraw();
        return true;
    }
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    RowSpan rows{0, surface->h};
    if (!direct) {
        frame_pixels.resize(static_cast<size_t>(surface->w) * surface->h);
        sharp_scale(picture, frame_pixels.data(), surface->w, surface->h, surface->w);
        SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, frame_pixels.data(),
                          surface->w * 4, format, surface->pixels, surface->pitch);
    } else if (whole) {
        sharp_scale(picture, pixels, surface->w, surface->h, surface->pitch / 4);
    } else {
        rows = sharp_scale_rows(picture, pixels, surface->w, surface->h, surface->pitch / 4,
                                due.top, due.bottom);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    drawn_surface = surface;
    const SDL_Rect changed{0, rows.first, surface->w, rows.last - rows.first};
    if (whole)
        SDL_UpdateWindowSurface(window);
    else if (changed.h > 0)
        SDL_UpdateWindowSurfaceRects(window, &changed, 1);
    return true;
}

// The whole picture scaled into one streaming texture of the window's size, copied 1:1.
static void draw_through_texture(const HostPicture& picture) {
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
    int width = 0, height = 0;
    if (renderer != nullptr) SDL_GetRendererOutputSize(renderer, &width, &height);
    if (renderer != nullptr &&
        (frame_texture == nullptr || width != texture_width || height != texture_height)) {
        if (frame_texture != nullptr) SDL_DestroyTexture(frame_texture);
        frame_texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, width, height);
        texture_width = width;
        texture_height = height;
    }
    if (renderer == nullptr || frame_texture == nullptr) {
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

// Draws what is due of the last shown picture into the window, letterboxed.
static void draw_window() {
    if (window == nullptr || !picture_taken()) {
        drop_redraw();
        return;
    }
    const HostPicture shown = taken_picture();
    if (renderer != nullptr || !draw_into_window_surface(shown)) draw_through_texture(shown);
}

static void show_picture(const HostPicture& picture) {
    // The window is gone after the start screen was given back; a later picture needs
    // it again, and without it no key could ever come.
    std::string error;
    if (window == nullptr && !create_window(error)) {
        std::fprintf(stderr, "tessary-kite: %s\n", error.c_str());
        host_exit(1);
    }
    take_picture_to_draw(picture);
    if (!window_visible) {
        SDL_ShowWindow(window);
        window_visible = true;
        redraw_whole();
    }
}

static bool full_screen() {
    return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

static void show_pointer(bool shown) {
    if (pointer_hidden == !shown) return;
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
    pointer_hidden = !shown;
}

static void toggle_full_screen() {
    const bool full = full_screen();
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    pointer_moved_at = SDL_GetTicks64();
    show_pointer(true);
    redraw_whole(); // a size change event may not follow when the size stays
}

// Hides the pointer in full screen once the mouse has rested; the time until then in
// ms, or -1 when nothing is to happen.
static int settle_pointer() {
    if (!full_screen()) {
        show_pointer(true);
        return -1;
    }
    if (pointer_hidden) return -1;
    const Uint64 rested = SDL_GetTicks64() - pointer_moved_at;
    if (rested >= POINTER_REST_MS) {
        show_pointer(false);
        return -1;
    }
    return static_cast<int>(POINTER_REST_MS - rested);
}

static bool is_full_screen_key(const SDL_KeyboardEvent& key) {
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0 && (key.keysym.mod & KMOD_MODE) == 0;
    return alt && (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER);
}

static void handle_window_event(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: host_exit(window_close_status());
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: redraw_whole(); break;
    default: break;
    }
}

static void handle_event(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: host_exit(window_close_status());
    case SDL_WINDOWEVENT: handle_window_event(event.window); break;
    case SDL_RENDER_DEVICE_RESET: // the texture is lost
        if (frame_texture != nullptr) SDL_DestroyTexture(frame_texture);
        frame_texture = nullptr;
        redraw_whole();
        break;
    case SDL_RENDER_TARGETS_RESET: redraw_whole(); break;
    case SDL_MOUSEMOTION:
        pointer_moved_at = SDL_GetTicks64();
        show_pointer(true);
        break;
    case SDL_KEYDOWN:
        if (is_full_screen_key(event.key)) {
            if (event.key.repeat == 0) toggle_full_screen();
            break;
        }
        queue_key_event(event);
        break;
    case SDL_TEXTINPUT: queue_key_event(event); break;
    default: break;
    }
}

// Handles every pending event, then draws the window once if any of them asked for it.
static void handle_waiting_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle_event(event);
    if (redraw_due()) draw_window();
}

// The sooner of two times in ms, -1 standing for never.
static int sooner(int a, int b) {
    return a < 0 ? b : b < 0 ? a : std::min(a, b);
}

// Sleeps until an event comes, `limit_ms` pass (-1: no limit) or the sound device or the
// pointer needs a look, then handles what came. False when SDL cannot wait at all.
static bool wait_and_handle(int limit_ms) {
    const int timeout = sooner(sooner(settle_beep(), settle_pointer()), limit_ms);
    SDL_Event event;
    if (timeout < 0) {
        if (SDL_WaitEvent(&event) == 0) return false;
        handle_event(event);
    } else if (SDL_WaitEventTimeout(&event, timeout) == 1) {
        handle_event(event);
    }
    handle_waiting_events();
    return true;
}

void host_wait_key(WaitKind, const HostPicture& picture) {
    show_picture(picture);
    handle_waiting_events();
    while (!key_queued() && wait_and_handle(-1)) {
    }
}

bool host_take_key(HostKey& key) {
    handle_waiting_events();
    return take_queued_key(key);
}

void host_discard_keys() {
    handle_waiting_events();
    clear_queued_keys();
}

void host_pause_ms(int milliseconds) {
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(std::max(milliseconds, 0));
    for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64())
        wait_and_handle(static_cast<int>(end - now));
}

void host_close_window() {
    close_window();
}
