#include <unistd.h>

#include "engine/EngineFixture.h"
#include "engine/base/Files.h"
#include "engine/host/Pixels.h"
#include "engine/host/Window.h"

namespace {

using LargeTexture = EngineFixture;

/// Of the canvas's shape, so that it fills the window.
constexpr Vec2i SIZE{270, 480};
/// Not opaque, with visible pixels along its last column and row; 490 x 420 pixels, more than the window has.
constexpr const char* PICTURE = "events/cauldron/spells/atlas-base-7";
/// Each of these, shown 500 pixels across, is decoded at half size, also more pixels than the window has.
constexpr const char* HEROES[] = {"heroes/Violet/rig/atlas-base", "heroes/Dune/rig/atlas-base"};

Pixels Drawn(Renderer& renderer, const DrawList& list) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / Format("large-{}.png", getpid());
    renderer.DrawWithAllArt(list);
    EXPECT_TRUE(renderer.SavePng(file));
    Pixels pixels = Picture::Decode(ReadFile(file).value(), [](int, int) { return 0; }).pixels;
    std::filesystem::remove(file);
    return pixels;
}

// Such a picture goes on a texture kept for the next one, at its top left: its right and bottom edges, magnified,
// must look as they do on a texture of its own.
TEST_F(LargeTexture, APictureLargerThanTheWindowLooksTheSameOnAKeptTextureAsOnItsOwn) {
    Scene::Instance().SetWindowSize({SIZE.x, SIZE.y});
    const float unitsPerPixel = Scene::Instance().CanvasSize().x / static_cast<float>(SIZE.x);
    // Drawn twice as large as the file, its bottom right corner 10 pixels inside the window's.
    const auto units = [&](float pixels) { return pixels * unitsPerPixel; };
    Node& screen = Show(Format(R"(<Node anchor="fill">
        <Image id="hero0" size="{}" sprite="{}" active="false"/>
        <Image id="hero1" size="{}" sprite="{}" active="false"/>
        <Image id="picture" anchor="bottom-right" pivot="1 0" x="{}" y="{}" size="{} {}" sprite="{}" active="false"/>
        </Node>)",
                               units(500), HEROES[0], units(500), HEROES[1], units(-10), units(10), units(980),
                               units(840), PICTURE));
    const auto drawAlone = [&](const char* id, Renderer& renderer) {
        for (const char* other : {"hero0", "hero1", "picture"}) screen.Find(other).SetActive(other == id);
        Step();
        return Drawn(renderer, engine.Draw());
    };

    Pixels kept;
    {
        Window window(SIZE);
        kept = drawAlone("picture", window.OpenRenderer());
    }
    Window window(SIZE);
    Renderer& renderer = window.OpenRenderer();
    // The two heroes hold every kept texture, so the picture has one of its own.
    drawAlone("hero0", renderer);
    drawAlone("hero1", renderer);
    const Pixels own = drawAlone("picture", renderer);

    ASSERT_EQ(kept.data.size(), own.data.size());
    EXPECT_GT(std::ranges::count_if(own.data, [](Pixels::Rgba pixel) { return pixel.r + pixel.g + pixel.b > 0; }),
              Count(own.data) / 2);
    // The texture coordinates may round apart by a step or two of a channel; what lay beside the picture shows far
    // more.
    int mostApart = 0;
    for (size_t i = 0; i < own.data.size(); ++i) {
        for (const auto channel : {&Pixels::Rgba::r, &Pixels::Rgba::g, &Pixels::Rgba::b})
            mostApart = std::max(mostApart, std::abs(own.data[i].*channel - kept.data[i].*channel));
    }
    EXPECT_LE(mostApart, 2);
}

}  // namespace
