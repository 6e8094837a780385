#pragma once

#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/EngineFixture.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/host/Pixels.h"
#include "engine/host/Renderer.h"

/// What the renderer last drew.
inline Pixels Saved(const Renderer& renderer) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / Format("drawn-{}.png", getpid());
    EXPECT_TRUE(renderer.SavePng(file));
    Pixels pixels = Picture::Decode(ReadFile(file).value(), [](int, int) { return 0; }).pixels;
    std::filesystem::remove(file);
    return pixels;
}

/// With every sprite at its finest, as a screenshot is.
inline Pixels Drawn(Renderer& renderer, const DrawList& list) {
    renderer.DrawWithAllArt(list);
    return Saved(renderer);
}

/// As a frame of a running game draws it: it waits for no sprite that has something to show meanwhile.
inline Pixels DrawnNow(Renderer& renderer, const DrawList& list) {
    renderer.Draw(list, std::chrono::steady_clock::now());
    return Saved(renderer);
}

/// How far apart the two are in the colour channel furthest apart.
inline int MostApart(const Pixels& a, const Pixels& b) {
    EXPECT_EQ(a.data.size(), b.data.size());
    int most = 0;
    for (size_t i = 0; i < std::min(a.data.size(), b.data.size()); ++i) {
        for (const auto channel : {&Pixels::Rgba::r, &Pixels::Rgba::g, &Pixels::Rgba::b})
            most = std::max(most, std::abs(a.data[i].*channel - b.data[i].*channel));
    }
    return most;
}

/// The engine over the baked content, its scene the size of the windows that the test opens.
class DrawnFixture : public EngineFixture {
protected:
    static constexpr Vec2i SIZE{270, 480};

    DrawnFixture() { Scene::Instance().SetWindowSize({SIZE.x, SIZE.y}); }
};
