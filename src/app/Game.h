#pragma once

#include <memory>

#include "engine/run/Engine.h"
#include "platform/Platform.h"

class MonotonicClock;
class WallClock;

/// One run of the game. It creates every singleton in a fixed order and destroys them in reverse, and everything that
/// differs from run to run enters through its constructor: the same seed, times and touches give the same game.
class Game {
public:
    struct Environment {
        /// These three must outlive the game.
        Transport& transport;
        /// What the game dates by.
        const WallClock& clock;
        /// What its waits are timed on.
        const MonotonicClock& steadyClock;
        StoreAccount account;
        PlatformSettings settings;
        NotificationCenter::Presenter presentNotification;
        Engine::Options engine;
    };

    /// Throws ContentError.
    explicit Game(Environment environment);
    ~Game();

    void Step(double realSeconds);
    /// Ends the run in good order: closes every screen, and waits a few seconds at most for the purchases and writes
    /// under way.
    void Quit();
    const DrawList& Draw() { return engine.Draw(); }
    Platform& GetPlatform() { return platform; }

private:
    struct Services;

    bool IsBackendBusy() const;

    Transport& transport;
    const WallClock& clock;
    const MonotonicClock& steadyClock;
    Engine engine;
    Platform platform;
    std::unique_ptr<Services> services;
};
