/*
 * Runs a live engine that moves only when stepped: Show loads XML as a new layout and adds it
 * under the scene's root, and the input helpers push an event and step one frame for each. A test
 * must take the errors it expects from the log, or the fixture's destructor fails it.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/run/Engine.h"

/// The engine alone, over the baked content, with layouts written in the test.
class EngineFixture : public testing::Test {
protected:
    using Type = InputEvent::Type;

    ~EngineFixture() override { EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()); }

    static void Define(const std::string& name, std::string_view xml) { Layouts::Instance().Load(name + ".xml", xml); }

    template <class T = Node>
    T& Show(std::string_view xml) {
        // The counter gives each Show in a test a layout name of its own.
        const std::string name = Format("Fixture{}", ++fixtures);
        Define(name, xml);
        T& node = Scene::Instance().Root().Add<T>(name);
        Step();
        return node;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    }

    void Send(Type type, Vec2 position = {}) {
        Input::Instance().Push({type, position});
        Step();
    }

    void Tap(Vec2 position) {
        Send(Type::DOWN, position);
        Send(Type::UP, position);
    }

    void Drag(Vec2 from, Vec2 to) {
        Send(Type::DOWN, from);
        // The tenth move already reaches the end point, so the release adds no movement.
        for (int i = 1; i <= 10; ++i) Send(Type::MOVE, Lerp(from, to, Fraction(i, 10)));
        Send(Type::UP, to);
    }

    // Declared before the engine, so it is constructed first and outlives it.
    Log::Capture log;
    Engine engine{{.content = {ContentOptions::InstalledDataFolder()}}};
    /// What happened, in order.
    std::string trace;
    int fixtures = 0;
};

/// A node's rectangle on the canvas as "left bottom width height".
inline std::string PlaceOf(const Node& node) {
    const Rect rect = node.CanvasRect();
    return Format("{} {} {} {}", RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.size.x),
                  RoundToInt(rect.size.y));
}
