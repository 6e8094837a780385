#include <thread>

#include "app/DrawnPixels.h"
#include "engine/assets/Content.h"
#include "engine/host/Window.h"

namespace {

using ExpectedArt = DrawnFixture;

// A sprite named as expected is decoded ahead, so that the frame that first shows it has it, though no frame waited
// for it; one not expected is not decoded ahead. Whether a frame that waits for nothing still catches such a one
// depends on how fast it decodes, so that is left to the large texture's test, whose decoding is long.
TEST_F(ExpectedArt, AnExpectedSpriteIsThereForTheFirstFrameThatShowsIt) {
    Node& screen = Show(R"(<Node anchor="fill">
        <Image id="expected" anchor="center" y="300" size="400 400" sprite="tiles/red" active="false"/>
        <Image id="unexpected" anchor="center" y="-300" size="400 400" sprite="tiles/blue" active="false"/>
        </Node>)");
    Window window(SIZE);
    Renderer& renderer = window.OpenRenderer();
    const Asset<Sprite> expected = Content::Instance().Load<Sprite>("tiles/red");
    const Asset<Sprite> unexpected = Content::Instance().Load<Sprite>("tiles/blue");
    ASSERT_TRUE(expected && unexpected);
    const Pixels empty = Drawn(renderer, engine.Draw());
    // Frames that expect it, until one has taken in its decoding: however long that takes on a loaded machine, no
    // frame that shows it has yet been drawn.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!renderer.HasArt(*expected) && std::chrono::steady_clock::now() < giveUp) {
        DrawList list = engine.Draw();
        Painter(list).Expect(*expected, 400);
        DrawnNow(renderer, list);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(renderer.HasArt(*expected));
    EXPECT_FALSE(renderer.HasArt(*unexpected));

    for (const char* id : {"expected", "unexpected"}) screen.Find(id).SetActive(true);
    Step();
    const Pixels first = DrawnNow(renderer, engine.Draw());
    const Pixels whole = Drawn(renderer, engine.Draw());
    const auto top = [](const Pixels& pixels) {
        Pixels part{.width = pixels.width, .height = pixels.height / 2};
        part.data.assign(pixels.data.begin(),
                         pixels.data.begin() + static_cast<std::ptrdiff_t>(pixels.data.size() / 2));
        return part;
    };
    // The window's top half holds the expected sprite.
    EXPECT_GT(MostApart(top(whole), top(empty)), 100);
    EXPECT_LE(MostApart(top(first), top(whole)), 2);
}

}  // namespace
