// minimal-window WIDTH HEIGHT [texture]: the least an SDL2 program does to show a
// picture, as the yardstick for the program's start-up time, memory and size changes.
// Opens a centred window of the given size, presents one green (00AA00) frame, shows it
// again when the window is exposed or changes size, and waits without using the
// processor until the window is closed. The frame is a cleared window; with "texture",
// a 640 x 350 green texture drawn over the window, the least a program that shows a
// picture of its own must do.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

static SDL_Texture* green_texture(SDL_Renderer* renderer) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, 640, 350);
    const std::vector<Uint32> pixels(640 * 350, 0xFF00AA00u);
    if (texture != nullptr) SDL_UpdateTexture(texture, nullptr, pixels.data(), 640 * 4);
    return texture;
}

static void present_green(SDL_Renderer* renderer, SDL_Texture* texture) {
    SDL_SetRenderDrawColor(renderer, 0x00, 0xAA, 0x00, 0xFF);
    SDL_RenderClear(renderer);
    if (texture != nullptr) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || (argc == 4 && std::strcmp(argv[3], "texture") != 0)) {
        std::fprintf(stderr, "usage: minimal-window WIDTH HEIGHT [texture]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "minimal-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Minimal Window", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, std::atoi(argv[1]),
                                          std::atoi(argv[2]), SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "minimal-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* texture = argc == 4 ? green_texture(renderer) : nullptr;
    present_green(renderer, texture);
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            present_green(renderer, texture);
    }
    SDL_Quit();
    return 0;
}
