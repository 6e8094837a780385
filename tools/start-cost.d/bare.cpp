// The baseline of tools/start-cost: SDL alone opens a window of the game's first size, makes a renderer, uploads one
// picture of the whole window, draws and presents it, and prints the processor time that it took, as
// `ghostgrid --time-start` does.
#include <cstdio>
#include <vector>

#include <SDL.h>
#include <sys/resource.h>

int main() {
    constexpr int WIDTH = 540;
    constexpr int HEIGHT = 960;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    std::vector<Uint32> pixels(WIDTH * HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x)
            pixels[y * WIDTH + x] = 0xff000000u | (x * 255 / WIDTH) << 16 | (y * 255 / HEIGHT) << 8;
    }
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, WIDTH, HEIGHT);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), WIDTH * 4);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    // Reading a pixel back waits until the picture is drawn, as the game's renderer finishes its first frame.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](timeval time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    std::printf("processor_ms=%.1f\n", milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime));
    SDL_Quit();
    return 0;
}
