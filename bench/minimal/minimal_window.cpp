// minimal-window WIDTH HEIGHT: the least an SDL2 program does to show a picture, as the
// yardstick for the program's start-up time and memory. Opens a centred window of the
// given size, presents one green (00AA00) frame, shows it again when the window is
// exposed, and waits without using the processor until the window is closed.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

static void present_green(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 0x00, 0xAA, 0x00, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: minimal-window WIDTH HEIGHT\n");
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
    present_green(renderer);
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            present_green(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
