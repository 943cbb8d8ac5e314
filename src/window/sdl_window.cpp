// The program's window: shows the 640 x 350 picture at the 4:3 shape of the screen it
// was made for, waits for keys without using the processor, and ends the program when
// the window is closed. Here are the host's calls and the events they handle; the
// drawing, full screen and the start are beside it.
#include "window/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "host/host.h"
#include "shared/key_queue.h"
#include "shared/redraw.h"
#include "window/sdl_beep.h"
#include "window/sdl_draw.h"
#include "window/sdl_endings.h"
#include "window/sdl_full_screen.h"
#include "window/sdl_icon.h"
#include "window/sdl_keys.h"

static SDL_Window* window;
static bool window_visible;

// The largest 4:3 size within seven eighths of the desktop, at least 640 x 480.
static void first_window_size(int& width, int& height) {
    SDL_Rect usable{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int fit = std::min(usable.w * 7 / 8, usable.h * 7 / 8 * 4 / 3) / 4 * 4;
    width = std::max(fit, PICTURE_WIDTH);
    height = width * 3 / 4;
}

bool open_window(std::string& error) {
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

static void show_picture(const HostPicture& picture) {
    // The window is gone after the start screen was given back; a later picture needs
    // it again, and without it no key could ever come.
    std::string error;
    if (window == nullptr && !open_window(error)) {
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
    case SDL_RENDER_DEVICE_RESET: forget_frame_texture(); break;
    case SDL_RENDER_TARGETS_RESET: redraw_whole(); break;
    case SDL_MOUSEMOTION: pointer_moved(); break;
    case SDL_KEYDOWN:
        if (is_full_screen_key(event.key)) {
            if (event.key.repeat == 0) toggle_full_screen(window);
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
    if (redraw_due()) draw_window(window);
}

// The sooner of two times in ms, -1 standing for never.
static int sooner(int a, int b) {
    return a < 0 ? b : b < 0 ? a : std::min(a, b);
}

// Sleeps until an event comes, `limit_ms` pass (-1: no limit) or the sound device or the
// pointer needs a look, then handles what came. False when SDL cannot wait at all.
static bool wait_and_handle(int limit_ms) {
    const int timeout = sooner(sooner(settle_beep(), settle_pointer(window)), limit_ms);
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

void host_wait_key(WaitKind, const HostScreen& screen) {
    show_picture(screen.picture);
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
    close_drawing();
    if (window != nullptr) SDL_DestroyWindow(window);
    window = nullptr;
}
