// echo-window WIDTH HEIGHT [fullscreen] [texture]: the least an SDL2 program does to
// answer a key on the screen, as the yardstick for the program's key-to-screen time and
// for the processor time of a key's frame. Opens a centred window of the given size
// with the default renderer ("fullscreen": at the size of the desktop) and, at every key
// press, presents a new frame: a black window with a rectangle in the middle, green and
// red in turn. With "texture" the frame is a 640 x 350 picture uploaded into a texture
// (SDL_UpdateTexture) and drawn over the whole window (SDL_RenderCopy), as a program
// that draws its own picture must. Shows the frame again when the window is exposed or
// changes size, and waits without using the processor until the window is closed.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

constexpr int PICTURE_WIDTH = 640, PICTURE_HEIGHT = 350;
constexpr Uint32 COLOURS[2] = {0xFF00AA00u, 0xFFAA0000u}; // ARGB

// The picture with the middle rectangle in COLOURS[which].
static std::vector<Uint32> picture(int which) {
    std::vector<Uint32> pixels(PICTURE_WIDTH * PICTURE_HEIGHT, 0xFF000000u);
    for (int y = PICTURE_HEIGHT * 7 / 16; y < PICTURE_HEIGHT * 9 / 16; ++y)
        for (int x = PICTURE_WIDTH * 7 / 16; x < PICTURE_WIDTH * 9 / 16; ++x)
            pixels[y * PICTURE_WIDTH + x] = COLOURS[which];
    return pixels;
}

static void present_rectangle(SDL_Renderer* renderer, int which) {
    int width, height;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0xFF);
    SDL_RenderClear(renderer);
    const Uint32 c = COLOURS[which];
    SDL_SetRenderDrawColor(renderer, c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF, 0xFF);
    const SDL_Rect middle{width * 7 / 16, height * 7 / 16, width / 8, height / 8};
    SDL_RenderFillRect(renderer, &middle);
    SDL_RenderPresent(renderer);
}

static void present_texture(SDL_Renderer* renderer, SDL_Texture* texture,
                            const std::vector<Uint32>& pixels) {
    SDL_UpdateTexture(texture, nullptr, pixels.data(), PICTURE_WIDTH * 4);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

// The frame for the colour `which`: the texture when there is one, else the rectangle.
static void present(SDL_Renderer* renderer, SDL_Texture* texture,
                    const std::vector<Uint32> (&pictures)[2], int which) {
    if (texture != nullptr)
        present_texture(renderer, texture, pictures[which]);
    else
        present_rectangle(renderer, which);
}

int main(int argc, char** argv) {
    bool fullscreen = false, texture_mode = false, usage = argc < 3;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "fullscreen") == 0)
            fullscreen = true;
        else if (std::strcmp(argv[i], "texture") == 0)
            texture_mode = true;
        else
            usage = true;
    }
    if (usage) {
        std::fprintf(stderr, "usage: echo-window WIDTH HEIGHT [fullscreen] [texture]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "echo-window: %s\n", SDL_GetError());
        return 1;
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window =
        SDL_CreateWindow("Echo Window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::atoi(argv[1]), std::atoi(argv[2]), flags);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* texture =
        renderer && texture_mode
            ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                PICTURE_WIDTH, PICTURE_HEIGHT)
            : nullptr;
    if (renderer == nullptr || (texture_mode && texture == nullptr)) {
        std::fprintf(stderr, "echo-window: %s\n", SDL_GetError());
        return 1;
    }
    const std::vector<Uint32> pictures[2] = {picture(0), picture(1)};
    int which = 0;
    present(renderer, texture, pictures, which);
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
        if (event.type == SDL_KEYDOWN) {
            which = 1 - which;
            present(renderer, texture, pictures, which);
        } else if (event.type == SDL_WINDOWEVENT &&
                   (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            present(renderer, texture, pictures, which);
        }
    }
    SDL_Quit();
    return 0;
}
