#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Node.h"
#include "platform/FaultyTransport.h"

class Game;
struct DrawList;
class Renderer;
class Window;
struct InputEvent;

/// A step that could not be done, or an error that the game logged.
struct PlaytestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
    /// Where the account, the embedded backend and the downloads are kept. When empty, all is in memory and the
    /// content counts as downloaded.
    std::filesystem::path dataDir;
    std::string backendUrl;
    std::uint64_t seed = 1;
    DateTime now{2026, 3, 10, 12};
    Vec2i size{540, 960};
    /// Who logs in when there is no data folder.
    std::string player = "first";
    /// And the store's name for them.
    std::string nickname = "Runner";
    /// Off leaves logged errors to be taken from `Messages`.
    bool failsOnLoggedErrors = true;
};

/// The real game without a window, on a manual clock, driven as a player drives it. Only one can exist at a time.
/// Every step throws PlaytestError when it cannot be done or the game logs an error. See docs/testing.md.
class Playtest {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;
    static constexpr float PATIENCE_SECONDS = 120;

    /// Creates the game, which begins to log in with the first frame.
    explicit Playtest(PlaytestOptions options = {});
    ~Playtest();

    /// Runs commands, one a line or separated by ";", and returns what they printed.
    std::string Run(std::string_view script);

    // Time.
    void Step();
    void Wait(float seconds);
    void Until(const std::function<bool()>& condition, std::string_view what = "the condition",
               float patience = PATIENCE_SECONDS);
    /// Until the screen of this class is on top.
    void UntilScreen(std::string_view className);
    /// Until the backend has answered everything.
    void Settle();
    /// Moves the game's and the embedded backend's clocks, in one frame.
    void Skip(TimeSpan span);
    /// Sets the date that the game and the embedded backend read, as a player or the network sets it, while no time
    /// passes.
    void SetDate(DateTime date) { clock.SetDate(date); }

    // Touch. A path is ids or class names separated by "/"; a number picks that active child, from 0.
    /// The topmost node on show that the path names, or null.
    Node* TryFind(std::string_view path) const;
    template <class T = Node>
    T& Find(std::string_view path) const {
        if (auto* node = dynamic_cast<T*>(TryFind(path))) return *node;
        throw PlaytestError(Format("nothing of that type is shown as \"{}\"", path));
    }
    /// Whether a tap on it would reach it now.
    bool CanTap(std::string_view path) const { return FindTappable(path) != nullptr; }
    /// Gives it a few seconds to appear and come to rest, then taps it through hit testing.
    void Tap(std::string_view path) { Hold(path, 0); }
    void Hold(std::string_view path, float seconds);
    /// In canvas units, y up.
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    /// Scrolls the views around it until it shows.
    void Reveal(std::string_view path);
    void Type(const std::string& text);
    void Back();

    // The run.
    /// Quits, and boots again on the same backend: as the same player, or as the one named.
    void Relaunch(const std::string& player = {});
    /// Ends the game as a SIGKILL would, with no screen closed and nothing more reaching the backend, and boots again.
    void RelaunchAfterKill();
    void Screenshot(const std::filesystem::path& file);
    /// The class names of the open screens, the top one last.
    std::vector<std::string> Stack() const;
    /// Empty when no screen is open.
    std::string TopScreen() const;

    /// Puts the present frame on a window that nobody sees, waiting for new art as a real frame would, or for all.
    Renderer& Render(bool waitsForArt = false);
    /// The same for the draw list that the game has made already this frame.
    Renderer& Render(const DrawList& list, bool waitsForArt = false);
    /// Whether that window has been made since the last start.
    bool HasWindow() const { return window != nullptr; }

    Game& GetGame() const { return *game; }
    /// Lies between the game and its backend, to refuse, lose or delay calls and to see what was sent.
    FaultyTransport& Network() { return network; }
    Log::Capture& Messages() { return messages; }
    void TolerateLoggedErrors() { options.failsOnLoggedErrors = false; }
    DateTime Now() const { return clock.Now(); }
    /// For the player's own choices, so that they leave the game's draws alone.
    std::uint64_t NextSeed() { return options.seed + ++seedsTaken; }

    /// Runs each frame in place of the harness when set, and must call the step that it is given: for measuring.
    std::function<void(const Action& step)> aroundFrame;

private:
    void Boot();
    void StepBy(TimeSpan wallTime, double seconds);
    void Send(InputEvent event);
    Node* FindTappable(std::string_view path) const;
    Node& AwaitTappable(std::string_view path);

    PlaytestOptions options;
    Log::Capture messages;
    ManualClock clock;
    std::unique_ptr<Transport> backend;
    FaultyTransport network;
    std::unique_ptr<Game> game;
    std::unique_ptr<Window> window;
    std::chrono::steady_clock::time_point frameStart;
    std::uint64_t seedsTaken = 0;
};
