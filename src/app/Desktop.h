#pragma once

#include <chrono>

#include "app/Game.h"
#include "engine/base/WallClock.h"
#include "platform/Transport.h"

class Window;

/// The game in a window, on the real clock, with the player's own account.
class Desktop {
public:
    /// An empty `backendUrl` plays on the embedded backend. This and `RunFrame` throw std::runtime_error with a
    /// message for the player.
    Desktop(Window& window, const std::string& backendUrl, const std::filesystem::path& dataFolder);

    /// Takes the input, steps and draws the game, and waits out the rest of the frame.
    void RunFrame();
    bool IsOver() const;
    void Quit() { game.Quit(); }

private:
    using SteadyClock = std::chrono::steady_clock;

    void Step();
    void LogInUnseen();

    Window& window;
    std::filesystem::path firstSpritesFile;
    SystemClock clock;
    std::unique_ptr<Transport> transport;
    Game game;
    bool isFirstFrame = true;
    SteadyClock::time_point frameStart = SteadyClock::now();
};
