// How fast the game starts and draws and how much memory it takes, each beside a bare SDL program that does the
// least a game could. Everything is drawn at 540 x 960 by whatever OpenGL the machine has without a display.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iostream>
#include <ranges>
#include <thread>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Desktop.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/host/Window.h"
#include "match/GamePlay.h"
#include "match/ui/TileView.h"
#include "playtest/Playtest.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"
#include "shell/controls/UITabs.h"

namespace {

namespace fs = std::filesystem;

constexpr Vec2i SIZE{540, 960};
/// A tall phone's screen, where an untouched menu costs the most.
constexpr Vec2i TALL{720, 1400};

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The main thread's own time, which a busy machine distorts far less than the clock on the wall.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The share of the machine's time that its host gave to others, since it was made: a virtual machine's neighbours
/// make its frames uneven, and no baseline run at another moment shows that.
class StolenTime {
public:
    StolenTime() : start(Read()) {}

    double Percent() const {
        const auto [steal, total] = Read();
        return total > start.second
                   ? 100.0 * static_cast<double>(steal - start.first) / static_cast<double>(total - start.second)
                   : 0;
    }

private:
    /// The stolen ticks and all ticks, of all cores.
    static std::pair<std::int64_t, std::int64_t> Read() {
        std::ifstream stat("/proc/stat");
        std::string name;
        stat >> name;
        std::int64_t steal = 0;
        std::int64_t total = 0;
        std::int64_t ticks = 0;
        // user, nice, system, idle, iowait, irq, softirq and steal; the guests that follow are counted in user.
        for (int field = 0; field < 8 && stat >> ticks; ++field) {
            total += ticks;
            if (field == 7) steal = ticks;
        }
        return {steal, total};
    }

    std::pair<std::int64_t, std::int64_t> start;
};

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

/// So that the next reading of the peak is of what comes after.
void ForgetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

using Figures = std::array<double, 5>;

fs::path TemporaryFolder() {
    return fs::temp_directory_path() / Format("ghostgrid-bench-{}", getpid());
}

/// Measures in a process of its own, so that no library is loaded and no memory is taken beforehand.
Figures Isolated(const std::function<Figures()>& measure) {
    void* memory = mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto* shared = static_cast<Figures*>(memory);
    if (fork() == 0) {
        ForgetPeak();  // The parent's.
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
    explicit BareWindow(Vec2i size = SIZE) : size(size) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_Init(SDL_INIT_VIDEO);
        renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN), -1, 0);
        backdrop = Texture(size, SDL_BLENDMODE_NONE);
        sprite = Texture({SPRITE, SPRITE}, SDL_BLENDMODE_BLEND);
    }

    void Draw(int sprites) const {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
        for (int i = 0; i < sprites; ++i) {
            const SDL_Rect place{i * 37 % (size.x - SPRITE), i * 91 % (size.y - SPRITE), SPRITE, SPRITE};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

    void Present() const { SDL_RenderPresent(renderer); }

private:
    static constexpr int SPRITE = 72;

    SDL_Texture* Texture(Vec2i size, SDL_BlendMode mode) const {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
        SDL_UpdateTexture(texture, nullptr, std::vector<Uint32>(size.x * size.y, 0xc0804020).data(), size.x * 4);
        SDL_SetTextureBlendMode(texture, mode);
        return texture;
    }

    Vec2i size;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* backdrop = nullptr;
    SDL_Texture* sprite = nullptr;
};

/// The time to the first frame, the median of 200 frames of 250 sprites, and the peak memory.
Figures MeasureBareWindow() {
    return Isolated([] {
        std::optional<BareWindow> window;
        const double start = Milliseconds([&] { window.emplace().Draw(0); });
        std::vector<double> frames(200);
        for (double& frame : frames) frame = Milliseconds([&] { window->Draw(250); });
        return Figures{start, Percentile(frames, 0.5), PeakMebibytes()};
    });
}

/// A bare window in a process of its own, which draws a frame of 250 sprites whenever asked: its frames are taken in
/// turns with those compared with them, so that both meet the same load, however the host's share of the machine
/// changes.
class BareFrames {
public:
    BareFrames() {
        if (pipe(requests.data()) != 0 || pipe(answers.data()) != 0) throw std::runtime_error("no pipe");
        child = fork();
        if (child == 0) {
            close(requests[1]);
            close(answers[0]);
            Serve();
        }
        close(requests[0]);
        close(answers[1]);
    }
    ~BareFrames() {
        close(requests[1]);
        close(answers[0]);
        waitpid(child, nullptr, 0);
    }
    BareFrames(const BareFrames&) = delete;
    BareFrames& operator=(const BareFrames&) = delete;

    /// In milliseconds. A process forked since may ask too.
    double Draw() const {
        const char request = 1;
        double milliseconds = 0;
        if (write(requests[1], &request, 1) != 1 || read(answers[0], &milliseconds, sizeof milliseconds) <= 0)
            throw std::runtime_error("the bare window is gone");
        return milliseconds;
    }

private:
    [[noreturn]] void Serve() const {
        BareWindow window;
        window.Draw(0);
        char request = 0;
        while (read(requests[0], &request, 1) == 1) {
            const double milliseconds = Milliseconds([&] { window.Draw(250); });
            if (write(answers[1], &milliseconds, sizeof milliseconds) != sizeof milliseconds) break;
        }
        _exit(0);
    }

    std::array<int, 2> requests{};
    std::array<int, 2> answers{};
    pid_t child = 0;
};

void PlayDuel(Playtest& game) {
    game.Run("tap btnPlay; play; until MenuResult; wait 2");
    UI::Instance().ShowMain();
    game.Run("menu");
}

/// The data folder of a player who has played a while, which a real start finds.
struct VeteransFolder {
    const fs::path path = TemporaryFolder();

    VeteransFolder() { Playtest({.dataDir = path, .now = SystemClock().Now()}).Run("veteran"); }
    ~VeteransFolder() { fs::remove_all(path); }
};

/// The milliseconds from nothing to a main menu that takes input, in a process of its own.
double StartToMainMenu(const fs::path& folder) {
    return Isolated([&] {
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
    })[0];
}

void ReturningPlayersStart(benchmark::State& state) {
    const VeteransFolder veteran;
    const StolenTime stolen;
    // A returning player's window has been opened before, and a start keeps what the next needs to know.
    StartToMainMenu(veteran.path);
    std::vector<double> bare;
    std::vector<double> starts;
    for (auto _ : state) {
        bare.push_back(MeasureBareWindow()[0]);
        starts.push_back(StartToMainMenu(veteran.path));
    }
    state.counters["game_ms"] = Percentile(starts, 0.5);
    state.counters["bare_ms"] = Percentile(bare, 0.5);
    state.counters["stolen_percent"] = stolen.Percent();
}

void MatchFrames(benchmark::State& state) {
    const StolenTime stolen;
    Figures figures{};
    for (auto _ : state) {
        const BareFrames bare;
        figures = Isolated([&bare] {
            Playtest game;
            game.Run("veteran");
            std::vector<double> updates;
            std::vector<double> draws;
            std::vector<double> bareDraws;
            game.aroundFrame = [&](const Action& step) {
                // As a real frame does, the list is made once and then drawn.
                const DrawList* list = nullptr;
                const double update = Milliseconds([&] {
                    step();
                    list = &game.GetGame().Draw();
                });
                const double draw = Milliseconds([&] { game.Render(*list).Finish(); });
                if (!GamePlay::Instance().IsRunning()) return;
                updates.push_back(update);
                draws.push_back(draw);
                bareDraws.push_back(bare.Draw());
            };
            PlayDuel(game);
            return Figures{Percentile(updates, 0.99), Percentile(draws, 0.99), Percentile(draws, 0.5),
                           Percentile(bareDraws, 0.5), Percentile(bareDraws, 0.99)};
        });
    }
    state.counters["update_p99_ms"] = figures[0];
    state.counters["drawn_p99_ms"] = figures[1];
    state.counters["drawn_median_ms"] = figures[2];
    state.counters["bare_ms"] = figures[3];
    // The machine's own unevenness, for reading the 99th percentile.
    state.counters["bare_p99_ms"] = figures[4];
    state.counters["stolen_percent"] = stolen.Percent();
}

/// A gallery script's first line may give the harness options: here only those that the scripts use.
PlaytestOptions OptionsOf(const std::string& script) {
    PlaytestOptions options;
    if (!script.starts_with("# options:")) return options;
    const std::string line = script.substr(0, script.find('\n'));
    const std::vector<std::string_view> words = Split(std::string_view(line).substr(10));
    for (size_t i = 0; i + 1 < words.size(); i += 2) {
        if (words[i] == "--data-dir")
            options.dataDir = words[i + 1];
        else if (words[i] == "--now")
            options.now = DateTime::Parse(std::string(words[i + 1])).value();
        else
            throw std::runtime_error(Format("the benchmark cannot pass the option {}", words[i]));
    }
    return options;
}

/// The longest frame, how many were over 33 ms, how many changes of screen there were, and the longest frame on the
/// main thread's own clock, among the ten frames that follow each change of screen in a script. A start makes its
/// window first, which `ReturningPlayersStart` times.
Figures MeasureOpenings(const std::string& script) {
    Playtest game(OptionsOf(script));
    Figures figures{};
    std::vector<std::string> stack;
    int framesSinceChange = 0;
    game.aroundFrame = [&](const Action& step) {
        if (!game.HasWindow()) game.Render().Finish();
        const double start = ThreadMilliseconds();
        double frame = Milliseconds(step);
        const std::vector<std::string> now = game.Stack();
        framesSinceChange = now != std::exchange(stack, now) ? 0 : framesSinceChange + 1;
        if (framesSinceChange >= 10) return;
        frame += Milliseconds([&] { game.Render().Finish(); });
        // Which screen it was is what one needs to find out why.
        if (frame > 33 && !now.empty())
            std::cerr << Format("{:.1f} ms, frame {} of {} after it opened\n", frame, framesSinceChange + 1,
                                now.back());
        figures = {std::max(figures[0], frame), figures[1] + (frame > 33), figures[2] + (framesSinceChange == 0), 0,
                   std::max(figures[4], ThreadMilliseconds() - start)};
    };
    game.Run(script);
    return figures;
}

/// Follows the gallery's scripts, which open every screen.
void OpeningScreens(benchmark::State& state) {
    const StolenTime stolen;
    const fs::path start = fs::current_path();
    const fs::path shots = TemporaryFolder();
    fs::create_directories(shots);
    fs::current_path(shots);
    Figures total{};
    for (auto _ : state) {
        for (const auto& file : fs::directory_iterator(GALLERY_DIR)) {
            const std::string script = ReadFile(file).value();
            const Figures figures = Isolated([&] {
                try {
                    return MeasureOpenings(script);
                } catch (const std::exception& error) {
                    std::cerr << file.path().filename().string() << ": " << error.what() << '\n';
                    return Figures{0, 0, 0, 1};
                }
            });
            total = {std::max(total[0], figures[0]), total[1] + figures[1], total[2] + figures[2],
                     total[3] + figures[3], std::max(total[4], figures[4])};
        }
    }
    state.counters["longest_ms"] = total[0];
    state.counters["frames_over_33ms"] = total[1];
    state.counters["openings"] = total[2];
    state.counters["scripts_failed"] = total[3];
    state.counters["longest_cpu_ms"] = total[4];
    // No baseline, but it tells how busy the machine was.
    state.counters["bare_ms"] = MeasureBareWindow()[1];
    state.counters["stolen_percent"] = stolen.Percent();
    fs::current_path(start);
    fs::remove_all(shots);
}

/// Plays as many matches as its argument says: the goal is a hundred, and three hundred show whether what a hundred
/// leave behind keeps growing.
void MemoryOverMatches(benchmark::State& state) {
    const auto matches = static_cast<int>(state.range(0));
    // Each figure is the peak of this many matches.
    const int each = matches / static_cast<int>(std::tuple_size_v<Figures>);
    const fs::path folder = TemporaryFolder();
    Figures figures{};
    for (auto _ : state) {
        figures = Isolated([&] {
            // The backend keeps its data on disk, as a player's does, so that the matches stored do not count.
            Playtest game({.dataDir = folder, .now = SystemClock().Now()});
            game.Run("veteran");
            // Every few frames is enough to load all that is shown.
            game.aroundFrame = [&, frame = 0](const Action& step) mutable {
                step();
                if (++frame % 60 == 0) game.Render().Finish();
            };
            // The peak of each fifth of the matches, read alone, so that they can be set side by side: the peak of more
            // matches would be higher even if nothing grew, since it is the highest of more frames.
            Figures peaks{};
            for (int match = 1; match <= matches; ++match) {
                PlayDuel(game);
                game.Network().ForgetSent();  // The harness's, not the game's.
                if (match % each != 0) continue;
                peaks[static_cast<size_t>(match / each - 1)] = PeakMebibytes();
                ForgetPeak();
            }
            return peaks;
        });
    }
    fs::remove_all(folder);
    for (int i = 0; i < Count(figures); ++i)
        state.counters[Format("peak_{}_{}_MiB", i * each + 1, (i + 1) * each)] = figures[static_cast<size_t>(i)];
    state.counters["all_MiB"] = std::ranges::max(figures);
    state.counters["bare_MiB"] = MeasureBareWindow()[2];
}

/// The real game in a window that nobody sees, on the real clock, fed real mouse events.
class WindowedGame {
public:
    explicit WindowedGame(const fs::path& folder, Vec2i size = SIZE) : window(size), desktop(window, "", folder) {}

    void RunFrame() { desktop.RunFrame(); }
    void RunUntil(const std::function<bool()>& condition) {
        for (int frames = 0; !condition(); ++frames) {
            if (frames > 60 * 60) {
                std::string stack;
                for (const MenuBase* menu : UI::Instance().MenuStack()) stack += Format(" {}", menu->TypeName());
                throw std::runtime_error("the game never got there, but to" + stack);
            }
            RunFrame();
        }
    }
    /// A returning player is greeted on top of the main menu: closes what greets them until the menu is on top.
    void ReachMainMenu() {
        RunUntil([] { return !UI::Instance().MenuStack().empty(); });
        for (int i = 0; i < 600 && UI::Instance().TopMenu()->TypeName() != "MenuMain"; ++i) {
            if (i % 30 == 0) PushEscape();
            RunFrame();
        }
    }
    /// Lets the menu's entrance, or what a tap opened, end.
    void Settle() {
        for (int i = 0; i < 120; ++i) RunFrame();
    }

    /// What the window shows of a node, as the last frame drew it.
    std::vector<Uint32> PixelsOf(const Node& node) const {
        const Rect rect = Scene::Instance().CanvasToWindow().Bounds(node.CanvasRect());
        const SDL_Rect area{RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.size.x),
                            RoundToInt(rect.size.y)};
        std::vector<Uint32> pixels(static_cast<size_t>(std::max(area.w * area.h, 0)));
        SDL_RenderReadPixels(SDL_GetRenderer(SDL_GL_GetCurrentWindow()), &area, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             area.w * 4);
        return pixels;
    }

    /// Where a real mouse would click a node, in the window's points.
    static void Push(Uint32 type, Vec2 canvasPoint) {
        const Vec2 point = Scene::Instance().CanvasToWindow() * canvasPoint;
        SDL_Event event{};
        event.button = {.type = type,
                        .button = SDL_BUTTON_LEFT,
                        .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                        .clicks = 1,
                        .x = RoundToInt(point.x),
                        .y = RoundToInt(point.y)};
        SDL_PushEvent(&event);
    }

    static void PushEscape() {
        SDL_Event event{};
        event.key = {
            .type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_ESCAPE, .sym = SDLK_ESCAPE}};
        SDL_PushEvent(&event);
    }

private:
    Window window;
    Desktop desktop;
};

/// The topmost active node with this id that a tap at its centre reaches.
Node* FindTappable(Node& node, std::string_view id) {
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        Node& child = node.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        if (child.NodeId() == id) {
            const Node* hit = Scene::Instance().HitTest(child.CanvasRect().Center());
            if (hit && hit->IsWithin(child)) return &child;
        }
        if (Node* found = FindTappable(child, id)) return found;
    }
    return nullptr;
}

std::vector<Node*> ShownTiles(Node& node, std::vector<Node*> tiles = {}) {
    for (Node* child : node.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (dynamic_cast<TileView*>(child)) tiles.push_back(child);
        tiles = ShownTiles(*child, std::move(tiles));
    }
    return tiles;
}

/// What a press came to: the frames until the node looked different, and the time from the press to the end of that
/// frame; or more frames than are waited for, and no time, when it never did.
struct Answer {
    int frames = 0;
    std::optional<double> milliseconds;
};

/// How many pixels differ between two reads of the same node.
size_t ChangedPixels(const std::vector<Uint32>& before, const std::vector<Uint32>& now) {
    if (before.size() != now.size()) return std::max(before.size(), now.size());
    size_t changed = 0;
    for (size_t i = 0; i < now.size(); ++i) changed += before[i] != now[i] ? 1 : 0;
    return changed;
}

/// Presses a node and lets it go away from it, or taps it, once it keeps still. A node that moves of itself (a shine,
/// a pulse) and never keeps still is watched instead: only a frame that changes more than twice as many of its pixels
/// as its own motion did answers.
std::optional<Answer> TimeToAnswer(WindowedGame& game, Node& node, bool isTap) {
    constexpr int STILL_FRAMES = 3;
    constexpr int PATIENCE_FRAMES = 60;
    constexpr int WATCHED_FRAMES = 30;
    constexpr int MOST_FRAMES = 30;
    const Vec2 center = node.CanvasRect().Center();
    const Weak<Node> target = &node;
    auto before = game.PixelsOf(node);
    std::vector<size_t> changes;
    bool isStill = false;
    while (!isStill && changes.size() < PATIENCE_FRAMES) {
        game.RunFrame();
        if (!target) return std::nullopt;
        auto now = game.PixelsOf(*target);
        changes.push_back(ChangedPixels(before, now));
        before = std::move(now);
        isStill = changes.size() >= STILL_FRAMES &&
                  std::all_of(changes.end() - STILL_FRAMES, changes.end(), [](size_t changed) { return changed == 0; });
    }
    const size_t ownMotion = isStill ? 0 : *std::max_element(changes.end() - WATCHED_FRAMES, changes.end());
    // A node that keeps changing most of itself could not show an answer.
    if (ownMotion * 4 > before.size()) return std::nullopt;
    const auto start = std::chrono::steady_clock::now();
    WindowedGame::Push(SDL_MOUSEBUTTONDOWN, center);
    if (isTap) WindowedGame::Push(SDL_MOUSEBUTTONUP, center);
    Answer answer{MOST_FRAMES + 1};
    for (int frames = 1; frames <= MOST_FRAMES && !answer.milliseconds; ++frames) {
        game.RunFrame();
        // What the press drew is read back before the time is taken, as a screen would show it.
        auto now = target ? game.PixelsOf(*target) : std::vector<Uint32>{};
        if (!target || ChangedPixels(before, now) > 2 * ownMotion) {
            answer = {frames,
                      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()};
        }
        before = std::move(now);
    }
    // A press is let go away from what it pressed, which is no click.
    if (!isTap) WindowedGame::Push(SDL_MOUSEBUTTONUP, {0, 0});
    game.RunFrame();
    return answer;
}

/// The processor time of the frame in which each of the main menu's four other tabs opens for the first time, in
/// milliseconds of the game's thread: the median of the rounds, each a new start of the returning player's.
void FirstTabOpen(benchmark::State& state) {
    const VeteransFolder veteran;
    constexpr std::array TABS{"btnAlbum", "btnSquad", "btnProgress", "btnShop"};
    std::array<std::vector<double>, TABS.size()> times;
    for (auto _ : state) {
        const Figures figures = Isolated([&] {
            const Log::Capture quiet;
            WindowedGame game(veteran.path);
            game.ReachMainMenu();
            game.Settle();
            Figures opened{};
            for (size_t i = 0; i < TABS.size(); ++i) {
                const auto* button = dynamic_cast<const UITab*>(FindTappable(Scene::Instance().Root(), TABS[i]));
                if (!button) throw std::runtime_error(Format("{} is not shown", TABS[i]));
                const Vec2 center = button->CanvasRect().Center();
                WindowedGame::Push(SDL_MOUSEBUTTONDOWN, center);
                WindowedGame::Push(SDL_MOUSEBUTTONUP, center);
                const double before = ThreadMilliseconds();
                game.RunFrame();
                opened[i] = ThreadMilliseconds() - before;
                if (!button->PageNode()->ActiveInHierarchy())
                    throw std::runtime_error(Format("{} opened nothing", TABS[i]));
                const Vec2 home = FindTappable(Scene::Instance().Root(), "btnMain")->CanvasRect().Center();
                WindowedGame::Push(SDL_MOUSEBUTTONDOWN, home);
                WindowedGame::Push(SDL_MOUSEBUTTONUP, home);
                game.Settle();
            }
            return opened;
        });
        for (size_t i = 0; i < TABS.size(); ++i) times[i].push_back(figures[i]);
    }
    for (size_t i = 0; i < TABS.size(); ++i) state.counters[Format("{}_ms", TABS[i])] = Percentile(times[i], 0.5);
}

/// From a real mouse press to the first drawn frame that answers it: the main menu's buttons and tabs, and a match's
/// tiles. `most_frames` is more than 30 if one never answered.
void TapToAnswer(benchmark::State& state) {
    const VeteransFolder veteran;
    Figures figures{};
    for (auto _ : state) {
        figures = Isolated([&] {
            const Log::Capture quiet;
            WindowedGame game(veteran.path);
            game.ReachMainMenu();
            game.Settle();
            std::vector<int> frames;
            std::vector<double> times;
            const auto record = [&](const std::optional<Answer>& answer) {
                if (!answer) return;
                frames.push_back(answer->frames);
                if (answer->milliseconds) times.push_back(*answer->milliseconds);
            };
            for (const char* id : {"btnTower", "btnParty", "btnDossier", "btnNotebook", "btnAfk", "btnStory",
                                   "btnMessenger", "playerIcon", "btnPlay"}) {
                if (Node* button = FindTappable(Scene::Instance().Root(), id))
                    record(TimeToAnswer(game, *button, false));
            }
            // A tab answers a tap, not a press; then the menu's own tab is tapped again.
            for (const char* id : {"btnAlbum", "btnSquad", "btnProgress", "btnShop"}) {
                Node* tab = FindTappable(Scene::Instance().Root(), id);
                if (!tab) continue;
                record(TimeToAnswer(game, *tab, true));
                const Vec2 home = FindTappable(Scene::Instance().Root(), "btnMain")->CanvasRect().Center();
                WindowedGame::Push(SDL_MOUSEBUTTONDOWN, home);
                WindowedGame::Push(SDL_MOUSEBUTTONUP, home);
                game.Settle();
            }
            const auto buttons = static_cast<double>(frames.size());
            const Vec2 play = FindTappable(Scene::Instance().Root(), "btnPlay")->CanvasRect().Center();
            WindowedGame::Push(SDL_MOUSEBUTTONDOWN, play);
            WindowedGame::Push(SDL_MOUSEBUTTONUP, play);
            game.RunUntil([] { return GamePlay::Instance().IsRunning(); });
            for (int i = 0; GamePlay::Instance().IsRunning() && i < 40; ++i) {
                std::vector<Node*> tiles = ShownTiles(Scene::Instance().Root());
                if (tiles.empty()) break;
                record(TimeToAnswer(game, *tiles[static_cast<size_t>(i * 7) % tiles.size()], true));
            }
            if (times.empty()) throw std::runtime_error("nothing answered");
            return Figures{static_cast<double>(std::ranges::max(frames)), Percentile(times, 0.5),
                           std::ranges::max(times), buttons, static_cast<double>(frames.size()) - buttons};
        });
    }
    state.counters["most_frames"] = figures[0];
    state.counters["median_ms"] = figures[1];
    state.counters["longest_ms"] = figures[2];
    state.counters["buttons"] = figures[3];
    state.counters["tiles"] = figures[4];
}

/// The seconds of processor time that the process has taken, on all its threads: a software renderer's are its own.
double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// How many cores the frames run in `seconds` take.
double CoresOver(double seconds, const std::function<void()>& frame) {
    const double processStart = ProcessSeconds();
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) frame();
    return (ProcessSeconds() - processStart) /
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// What the main menu costs at a tall window's size while it is touched, and once nothing has touched it for a while,
/// beside a bare window that draws 250 sprites a frame at the same pace, and one that draws a picture of the whole
/// window at it (`picture_cores`); and the longest time from a touch on the untouched menu to the end of the frame that
/// answers it, which one at the full pace would take at most.
void IdleMenu(benchmark::State& state) {
    const VeteransFolder veteran;
    const StolenTime stolen;
    Figures figures{};
    for (auto _ : state) {
        figures = Isolated([&] {
            const Log::Capture quiet;
            WindowedGame game(veteran.path, TALL);
            game.ReachMainMenu();
            const Vec2 corner{60, 60};
            const double touched = CoresOver(4, [&] {
                WindowedGame::Push(SDL_MOUSEMOTION, corner);
                game.RunFrame();
            });
            CoresOver(6, [&] { game.RunFrame(); });
            const double untouched = CoresOver(4, [&] { game.RunFrame(); });
            // A touch in the middle of an untouched frame's wait: the time until the frame that takes it is drawn.
            std::vector<double> answers;
            for (int i = 0; i < 10; ++i) {
                CoresOver(1, [&] { game.RunFrame(); });
                std::chrono::steady_clock::time_point touched;
                std::thread toucher([&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(8 + i));
                    touched = std::chrono::steady_clock::now();
                    WindowedGame::Push(SDL_MOUSEMOTION, corner);
                });
                game.RunFrame();
                toucher.join();
                game.RunFrame();
                answers.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - touched).count());
                CoresOver(3.5, [&] { game.RunFrame(); });
            }
            return Figures{touched, untouched, std::ranges::max(answers)};
        });
    }
    const Figures bare = Isolated([] {
        BareWindow window(TALL);
        const auto atFullPace = [&](int sprites, bool presents) {
            return CoresOver(4, [&] {
                const auto start = std::chrono::steady_clock::now();
                window.Draw(sprites);
                if (presents) window.Present();
                std::this_thread::sleep_until(start + std::chrono::microseconds(16'400));
            });
        };
        return Figures{atFullPace(250, false), atFullPace(0, true)};
    });
    state.counters["touched_cores"] = figures[0];
    state.counters["untouched_cores"] = figures[1];
    state.counters["bare_cores"] = bare[0];
    state.counters["picture_cores"] = bare[1];
    state.counters["answer_most_ms"] = figures[2];
    state.counters["stolen_percent"] = stolen.Percent();
}

BENCHMARK(ReturningPlayersStart)->Iterations(5)->Unit(benchmark::kSecond);
BENCHMARK(MatchFrames)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(OpeningScreens)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MemoryOverMatches)->Arg(100)->Arg(300)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(TapToAnswer)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(FirstTabOpen)->Iterations(7)->Unit(benchmark::kSecond);
BENCHMARK(IdleMenu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
