#pragma once

#include "engine/assets/Content.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/host/Fonts.h"
#include "engine/run/Application.h"
#include "engine/scene/Input.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tweens.h"

/// Owns the engine's singletons and steps them. It needs no window: whoever has one pushes its input and renders
/// its draw list.
class Engine {
public:
    struct Options {
        Application::Options application;
        ContentOptions content;
        std::uint64_t seed = 0;
    };

    /// Throws ContentError.
    explicit Engine(Options options);

    /// Runs one frame. `deliver` is the moment for whatever arrives from outside, such as backend answers.
    void Step(double realSeconds, const Action& deliver = {});
    /// The present frame, for a window of the scene's window size.
    const DrawList& Draw();

private:
    Application application;
    Clock clock;
    Random random;
    Scheduler scheduler;
    Content content;
    TextTable texts;
    Fonts fonts;
    Layouts layouts;
    NodeBuilder builder;
    Tweens tweens;
    Input input;
    Scene scene;
    DrawList drawList;
};
