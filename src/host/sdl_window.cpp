// The program's window: shows the 640 x 350 picture at the 4:3 shape of the screen it
// was made for, waits for keys without using the processor, and ends the program when
// the window is closed.
#include "host/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/host.h"
#include "host/sdl_keys.h"

static SDL_Window* window;
static SDL_Renderer* renderer;
static SDL_Texture* picture_texture; // 640 x 350, one texel per pixel
static SDL_Texture* scaled_texture;  // the picture enlarged by whole factors
static int scaled_width, scaled_height;
static bool window_visible;

// The picture last shown, to show it again on expose and to see when it changed.
static std::array<uint8_t, PICTURE_WIDTH * PICTURE_HEIGHT> shown_attributes;
static std::array<uint32_t, 16> shown_rgb;
static bool picture_shown;

// The largest 4:3 size within seven eighths of the desktop, at least 640 x 480.
static void first_window_size(int& width, int& height) {
    SDL_Rect usable{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int fit = std::min(usable.w * 7 / 8, usable.h * 7 / 8 * 4 / 3) / 4 * 4;
    width = std::max(fit, PICTURE_WIDTH);
    height = width * 3 / 4;
}

static bool create_picture_texture() {
    picture_texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, PICTURE_WIDTH, PICTURE_HEIGHT);
    if (picture_texture == nullptr) return false;
    SDL_SetTextureScaleMode(picture_texture, SDL_ScaleModeNearest);
    return true;
}

static void destroy_textures() {
    if (scaled_texture != nullptr) SDL_DestroyTexture(scaled_texture);
    if (picture_texture != nullptr) SDL_DestroyTexture(picture_texture);
    scaled_texture = picture_texture = nullptr;
}

static bool create_window(std::string& error) {
    int width, height;
    first_window_size(width, height);
    window = SDL_CreateWindow("Tessary Kite", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window != nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr || !create_picture_texture()) {
        error = std::string("cannot open the window: ") + SDL_GetError() +
                " (SDL2 with a graphical display; package libsdl2-2.0-0)";
        return false;
    }
    SDL_SetWindowMinimumSize(window, 320, 240);
    window_visible = false;
    return true;
}

static void close_window() {
    destroy_textures();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    renderer = nullptr;
    window = nullptr;
    picture_shown = false;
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
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER")) {
        error = "a graphical display is needed, but neither DISPLAY nor WAYLAND_DISPLAY is "
                "set (start it from a desktop session, or under Xvfb from package xvfb)";
        return false;
    }
#endif
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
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

// Where the picture goes in the window: the largest 4:3 area, centred, black around it.
static SDL_Rect picture_frame(int output_width, int output_height) {
    SDL_Rect frame{0, 0, output_width, output_height};
    if (output_width * 3 > output_height * 4)
        frame.w = output_height * 4 / 3;
    else
        frame.h = output_width * 3 / 4;
    frame.x = (output_width - frame.w) / 2;
    frame.y = (output_height - frame.h) / 2;
    return frame;
}

// The whole factor by which `unit` texels cover `size` pixels, within the renderer's
// largest texture.
static int whole_factor(int size, int unit, int largest_texture) {
    const int limit = largest_texture > 0 ? largest_texture / unit : 16;
    return std::clamp((size + unit - 1) / unit, 1, std::max(limit, 1));
}

// The enlarged picture is the smallest whole multiple of 640 x 350 that covers the
// frame, so that the final smooth step only shrinks it a little: every pixel comes
// out the same size and only its edges are blended.
static bool prepare_scaled_texture(const SDL_Rect& frame) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const int width = PICTURE_WIDTH * whole_factor(frame.w, PICTURE_WIDTH, info.max_texture_width);
    const int height =
        PICTURE_HEIGHT * whole_factor(frame.h, PICTURE_HEIGHT, info.max_texture_height);
    if (scaled_texture != nullptr && width == scaled_width && height == scaled_height) return true;
    if (scaled_texture != nullptr) SDL_DestroyTexture(scaled_texture);
    scaled_texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       width, height);
    if (scaled_texture == nullptr) return false;
    SDL_SetTextureScaleMode(scaled_texture, SDL_ScaleModeLinear);
    scaled_width = width;
    scaled_height = height;
    return true;
}

// Draws the last shown picture into the window, letterboxed.
static void draw_window() {
    if (picture_texture == nullptr || !picture_shown) return;
    int output_width, output_height;
    SDL_GetRendererOutputSize(renderer, &output_width, &output_height);
    const SDL_Rect frame = picture_frame(output_width, output_height);
    SDL_Texture* source = picture_texture;
    if (SDL_RenderTargetSupported(renderer) && prepare_scaled_texture(frame) &&
        SDL_SetRenderTarget(renderer, scaled_texture) == 0) {
        SDL_RenderCopy(renderer, picture_texture, nullptr, nullptr);
        SDL_SetRenderTarget(renderer, nullptr);
        source = scaled_texture;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, source, nullptr, &frame);
    SDL_RenderPresent(renderer);
}

// Takes over the picture when it differs from the one shown; false when it is the same.
static bool take_picture(const HostPicture& picture) {
    if (picture_shown && picture.rgb == shown_rgb &&
        std::memcmp(picture.attributes, shown_attributes.data(), shown_attributes.size()) == 0)
        return false;
    std::memcpy(shown_attributes.data(), picture.attributes, shown_attributes.size());
    shown_rgb = picture.rgb;
    picture_shown = true;
    return true;
}

static void upload_picture() {
    if (picture_texture == nullptr) return;
    static std::array<uint32_t, PICTURE_WIDTH * PICTURE_HEIGHT> colours;
    const HostPicture shown{shown_attributes.data(), shown_rgb};
    for (int y = 0; y < PICTURE_HEIGHT; ++y)
        for (int x = 0; x < PICTURE_WIDTH; ++x)
            colours[y * PICTURE_WIDTH + x] = 0xFF000000u | picture_rgb(shown, x, y);
    SDL_UpdateTexture(picture_texture, nullptr, colours.data(), PICTURE_WIDTH * 4);
}

static void show_picture(const HostPicture& picture) {
    // The window is gone after the start screen was given back; a later picture needs
    // it again, and without it no key could ever come.
    std::string error;
    if (window == nullptr && !create_window(error)) {
        std::fprintf(stderr, "tessary-kite: %s\n", error.c_str());
        host_exit(1);
    }
    if (take_picture(picture) || !window_visible) {
        upload_picture();
        if (!window_visible) SDL_ShowWindow(window);
        window_visible = true;
        draw_window();
    }
}

static void toggle_full_screen() {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    draw_window(); // a size change event may not follow when the size stays
}

static bool is_full_screen_key(const SDL_KeyboardEvent& key) {
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0 && (key.keysym.mod & KMOD_MODE) == 0;
    return alt && (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER);
}

static void handle_window_event(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        host_exit(0);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        draw_window();
        break;
    default:
        break;
    }
}

static void handle_event(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        host_exit(0);
    case SDL_WINDOWEVENT:
        handle_window_event(event.window);
        break;
    case SDL_RENDER_DEVICE_RESET: // every texture is lost
        destroy_textures();
        if (create_picture_texture()) upload_picture();
        draw_window();
        break;
    case SDL_RENDER_TARGETS_RESET:
        draw_window();
        break;
    case SDL_KEYDOWN:
        if (is_full_screen_key(event.key)) {
            if (event.key.repeat == 0) toggle_full_screen();
            break;
        }
        queue_key_event(event);
        break;
    case SDL_TEXTINPUT:
        queue_key_event(event);
        break;
    default:
        break;
    }
}

static void handle_waiting_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle_event(event);
}

void host_wait_key(WaitKind, const HostPicture& picture) {
    show_picture(picture);
    handle_waiting_events();
    SDL_Event event;
    while (!key_queued() && SDL_WaitEvent(&event))
        handle_event(event);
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
    for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(end - now))) handle_event(event);
    }
}

void host_restore_start_screen() {
    close_window();
}

// The process's end closes the window and the display connections. Closing them here
// as well races with the wake-up that SDL sends itself when the window is closed: the
// display can then report the destroyed window as an error and end the process with 1.
void host_exit(int status) { std::exit(status); }
