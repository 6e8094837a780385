#include <thread>

#include "app/DrawnPixels.h"
#include "engine/EngineFixture.h"
#include "engine/host/Window.h"
#include "engine/ui/Image.h"

namespace {

using LargeTexture = EngineFixture;

/// Of the canvas's shape, so that it fills the window.
constexpr Vec2i SIZE{270, 480};
/// Not opaque, with visible pixels along its last column and row; 490 x 420 pixels, more than the window has.
constexpr const char* PICTURE = "events/cauldron/spells/atlas-base-7";
/// Each of these, shown 500 pixels across, is decoded at half size, also more pixels than the window has.
constexpr const char* HEROES[] = {"heroes/Violet/rig/atlas-base", "heroes/Dune/rig/atlas-base"};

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
    EXPECT_LE(MostApart(own, kept), 2);
}

// A hero's rig magnified goes onto a kept texture a share of its rows a frame, showing its smaller texture meanwhile,
// and goes back to that one the moment that it is small again for long enough.
TEST_F(LargeTexture, AMagnifiedPictureFillsAKeptTextureOverFramesAndReturnsToItsSmallerTexture) {
    Scene::Instance().SetWindowSize({SIZE.x, SIZE.y});
    const float unitsPerPixel = Scene::Instance().CanvasSize().x / static_cast<float>(SIZE.x);
    // At 500 pixels across the rig is decoded at half size, with more pixels than the window has; at 150, once it has
    // stayed that small for a while, at a quarter of its size, on a texture of its own.
    Image& hero = Show<Image>(Format(R"(<Image anchor="fill" sprite="{}"/>)", HEROES[0]));
    const auto showAcross = [&](float pixels) {
        hero.SetAnchors({0, 0}, {0, 0});
        hero.SetSize({pixels * unitsPerPixel, pixels * unitsPerPixel});
        hero.SetAnchoredPosition(Vec2{260, 260} * unitsPerPixel);
        Step();
        return engine.Draw();
    };

    Pixels magnified;
    {
        Window window(SIZE);
        magnified = Drawn(window.OpenRenderer(), showAcross(500));
    }
    Window window(SIZE);
    Renderer& renderer = window.OpenRenderer();
    // Known only once it is decoded, it is too fine from its second frame on, for as long as the frames' clock says.
    Drawn(renderer, showAcross(150));
    Drawn(renderer, showAcross(150));
    Step(40);
    const Pixels small = Drawn(renderer, showAcross(150));
    // Its first frame magnified shows the smaller texture, since the finer one has only begun to decode.
    const Pixels first = DrawnNow(renderer, showAcross(500));
    EXPECT_GT(MostApart(first, magnified), 16);
    Pixels last;
    for (int frame = 0; frame < 100 && MostApart(last = DrawnNow(renderer, showAcross(500)), magnified) > 2; ++frame)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_LE(MostApart(last, magnified), 2);

    // Shown small, it stays fine for a while, and then has its smaller texture back in the same frame.
    EXPECT_GT(MostApart(DrawnNow(renderer, showAcross(150)), small), 2);
    Step(40);
    EXPECT_EQ(MostApart(DrawnNow(renderer, showAcross(150)), small), 0);
}

}  // namespace
