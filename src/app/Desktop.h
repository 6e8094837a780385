#pragma once

#include <chrono>
#include <optional>

#include "app/Game.h"
#include "engine/base/WallClock.h"
#include "engine/host/Renderer.h"
#include "platform/Transport.h"

class Window;

/// The game in a window, on the real clock, with the player's own account.
class Desktop {
public:
    /// Makes the window's renderer, which takes the longest part of a start, while another thread builds the game and
    /// logs a returning player in. An empty `backendUrl` plays on the embedded backend. This and `RunFrame` throw
    /// std::runtime_error with a message for the player.
    Desktop(Window& window, const std::string& backendUrl, const std::filesystem::path& dataFolder);

    /// Takes the input, steps and draws the game, and waits out the rest of the frame.
    void RunFrame();
    bool IsOver() const;
    void Quit();

private:
    using SteadyClock = std::chrono::steady_clock;

    /// All that a start does before its first frame but for the window, which it never touches.
    void Start(const std::string& backendUrl, const std::filesystem::path& dataFolder, Vec2 windowPixels);
    void LogInUnseen();
    /// With the window's input and size.
    void Step();
    void StepGame();

    Window& window;
    std::filesystem::path firstSpritesFile;
    SystemClock clock;
    std::unique_ptr<Transport> transport;
    std::optional<Game> game;
    /// The first frame's art, decoded while the window's renderer is made, until the renderer takes it.
    std::optional<SpritePreload> preload;
    bool isFirstFrame = true;
    bool hasSecondFrame = false;
    SteadyClock::time_point frameStart = SteadyClock::now();
    SteadyClock::time_point lastTouch = frameStart;
};
