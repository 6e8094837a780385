// How fast the game starts and draws and how much memory it takes, each beside a bare SDL program that does the
// least a game could. Everything is drawn at 540 x 960 by whatever OpenGL the machine has without a display.

#include <chrono>
#include <fstream>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Desktop.h"
#include "engine/base/Files.h"
#include "engine/host/Window.h"
#include "match/GamePlay.h"
#include "playtest/Playtest.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"

namespace {

namespace fs = std::filesystem;

constexpr Vec2i SIZE{540, 960};

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

double PeakMebibytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

using Figures = std::array<double, 4>;

/// Measures in a process of its own, so that no library is loaded and no memory is taken beforehand.
Figures Isolated(const std::function<Figures()>& measure) {
    void* memory = mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto* shared = static_cast<Figures*>(memory);
    if (fork() == 0) {
        std::ofstream("/proc/self/clear_refs") << "5";  // Forgets the parent's peak.
        *shared = measure();
        _exit(0);
    }
    int status = 0;
    wait(&status);
    if (status != 0) throw std::runtime_error("the measuring process failed");
    const Figures figures = *shared;
    munmap(memory, sizeof(Figures));
    return figures;
}

/// SDL alone, drawing sprites of a tile's size over a backdrop.
class BareWindow {
public:
    BareWindow() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_Init(SDL_INIT_VIDEO);
        renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, SIZE.x, SIZE.y, SDL_WINDOW_HIDDEN), -1, 0);
        backdrop = Texture(SIZE, SDL_BLENDMODE_NONE);
        sprite = Texture({SPRITE, SPRITE}, SDL_BLENDMODE_BLEND);
    }

    void Draw(int sprites) const {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
        for (int i = 0; i < sprites; ++i) {
            const SDL_Rect place{i * 37 % (SIZE.x - SPRITE), i * 91 % (SIZE.y - SPRITE), SPRITE, SPRITE};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

private:
    static constexpr int SPRITE = 72;

    SDL_Texture* Texture(Vec2i size, SDL_BlendMode mode) const {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
        SDL_UpdateTexture(texture, nullptr, std::vector<Uint32>(size.x * size.y, 0xc0804020).data(), size.x * 4);
        SDL_SetTextureBlendMode(texture, mode);
        return texture;
    }

    SDL_Renderer* renderer = nullptr;
    SDL_Texture* backdrop = nullptr;
    SDL_Texture* sprite = nullptr;
};

/// The time to the first frame, the median frame of 250 sprites, and the peak memory.
Figures MeasureBareWindow() {
    return Isolated([] {
        std::optional<BareWindow> window;
        const double start = Milliseconds([&] { window.emplace().Draw(0); });
        std::vector<double> frames(200);
        for (double& frame : frames) frame = Milliseconds([&] { window->Draw(250); });
        return Figures{start, Percentile(frames, 0.5), PeakMebibytes()};
    });
}

void PlayDuel(Playtest& game) {
    game.Run("tap btnPlay; play; until MenuResult; wait 2");
    UI::Instance().ShowMain();
    game.Run("menu");
}

void ReturningPlayersStart(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / Format("ghostgrid-bench-{}", getpid());
    Playtest({.dataDir = folder, .now = SystemClock().Now()}).Run("veteran");
    std::vector<double> bare;
    std::vector<double> starts;
    for (auto _ : state) {
        bare.push_back(MeasureBareWindow()[0]);
        starts.push_back(Isolated([&] {
            const Log::Capture quiet;
            std::optional<Window> window;
            std::optional<Desktop> desktop;
            return Figures{Milliseconds([&] {
                desktop.emplace(window.emplace(SIZE), "", folder);
                do {
                    desktop->RunFrame();
                } while (UI::Instance().MenuStack().empty() ||
                         UI::Instance().MenuStack().front()->TypeName() != "MenuMain");
                window->GetRenderer().Finish();
            })};
        })[0]);
    }
    state.counters["game_ms"] = Percentile(starts, 0.5);
    state.counters["bare_ms"] = Percentile(bare, 0.5);
    fs::remove_all(folder);
}

void MatchFrames(benchmark::State& state) {
    Figures figures{};
    for (auto _ : state) {
        figures = Isolated([] {
            Playtest game;
            game.Run("veteran");
            std::vector<double> updates;
            std::vector<double> draws;
            game.aroundFrame = [&](const Action& step) {
                const double update = Milliseconds([&] {
                    step();
                    game.GetGame().Draw();
                });
                const double draw = Milliseconds([&] { game.Render().Finish(); });
                if (!GamePlay::Instance().IsRunning()) return;
                updates.push_back(update);
                draws.push_back(draw);
            };
            PlayDuel(game);
            return Figures{Percentile(updates, 0.99), Percentile(draws, 0.99), Percentile(draws, 0.5)};
        });
    }
    state.counters["update_p99_ms"] = figures[0];
    state.counters["drawn_p99_ms"] = figures[1];
    state.counters["drawn_median_ms"] = figures[2];
    state.counters["bare_ms"] = MeasureBareWindow()[1];
}

/// The longest frame, and how many were over 33 ms, among the ten that follow each change of screen in a script.
Figures MeasureOpenings(const std::string& script) {
    Playtest game;
    Figures figures{};
    std::vector<std::string> stack;
    int framesSinceChange = 0;
    game.Run("menu");
    game.Render().Finish();
    game.aroundFrame = [&](const Action& step) {
        double frame = Milliseconds(step);
        framesSinceChange = std::exchange(stack, game.Stack()) != stack ? 0 : framesSinceChange + 1;
        if (framesSinceChange >= 10) return;
        frame += Milliseconds([&] { game.Render().Finish(); });
        figures = {std::max(figures[0], frame), figures[1] + (frame > 33), figures[2] + (framesSinceChange == 0)};
    };
    game.Run(script);
    return figures;
}

/// Follows the gallery's scripts, which open every screen.
void OpeningScreens(benchmark::State& state) {
    const fs::path start = fs::current_path();
    const fs::path shots = fs::temp_directory_path() / Format("ghostgrid-bench-{}", getpid());
    fs::create_directories(shots);
    fs::current_path(shots);
    Figures total{};
    for (auto _ : state) {
        for (const auto& file : fs::directory_iterator(GALLERY_DIR)) {
            const std::string script = ReadFile(file).value();
            // Those that need options or begin before the menu cannot run here.
            if (script.find("menu") == script.npos && script.find("veteran") == script.npos) continue;
            if (script.starts_with("# options") || script.find("relaunch") != script.npos) continue;
            const Figures figures = Isolated([&] {
                try {
                    return MeasureOpenings(script);
                } catch (const PlaytestError&) {
                    return Figures{0, 0, 0, 1};
                }
            });
            total = {std::max(total[0], figures[0]), total[1] + figures[1], total[2] + figures[2],
                     total[3] + figures[3]};
        }
    }
    state.counters["longest_ms"] = total[0];
    state.counters["frames_over_33ms"] = total[1];
    state.counters["openings"] = total[2];
    state.counters["scripts_failed"] = total[3];
    fs::current_path(start);
    fs::remove_all(shots);
}

void MemoryOverAHundredMatches(benchmark::State& state) {
    Figures figures{};
    for (auto _ : state) {
        figures = Isolated([] {
            Playtest game;
            game.Run("veteran");
            // Every few frames is enough to load all that is shown.
            game.aroundFrame = [&, frame = 0](const Action& step) mutable {
                step();
                if (++frame % 60 == 0) game.Render().Finish();
            };
            Figures peaks{};
            for (int match = 1; match <= 100; ++match) {
                PlayDuel(game);
                peaks[match <= 20 ? 0 : 1] = PeakMebibytes();
            }
            return peaks;
        });
    }
    state.counters["after_20_MiB"] = figures[0];
    state.counters["after_100_MiB"] = figures[1];
    state.counters["bare_MiB"] = MeasureBareWindow()[2];
}

BENCHMARK(ReturningPlayersStart)->Iterations(5)->Unit(benchmark::kSecond);
BENCHMARK(MatchFrames)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(OpeningScreens)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MemoryOverAHundredMatches)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
