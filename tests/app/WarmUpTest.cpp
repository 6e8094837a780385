#include "app/DrawnPixels.h"
#include "engine/host/Window.h"
#include "engine/ui/Text.h"

namespace {

using WarmUp = DrawnFixture;

// The renderer draws in the ways that the first frame does not before it draws the second, in a corner of the back
// buffer: none of that may show in that frame or after.
TEST_F(WarmUp, LeavesNothingInTheFramesThatFollowTheFirst) {
    constexpr int CORNER = 120;
    Window window(SIZE);
    Renderer& renderer = window.OpenRenderer();
    auto& text = Show<Node>(R"(<Node anchor="fill"><Text id="score" anchor="bottom-wide" height="80" fontSize="60"
        text="1"/></Node>)")
                     .Find<Text>("score");
    const auto corner = [&](const Pixels& pixels) {
        std::vector<Pixels::Rgba> square;
        for (int y = 0; y < CORNER; ++y) {
            const auto row = pixels.data.begin() + static_cast<ptrdiff_t>(y) * pixels.width;
            square.insert(square.end(), row, row + CORNER);
        }
        return square;
    };
    const Pixels first = Drawn(renderer, engine.Draw());
    renderer.Present();
    const auto clear = corner(first);
    ASSERT_TRUE(std::ranges::all_of(clear, [&](Pixels::Rgba pixel) { return pixel.r < 32 && pixel.g < 32; }));
    for (int number = 2; number < 5; ++number) {
        text.SetText(number);
        Step();
        const Pixels next = Drawn(renderer, engine.Draw());
        renderer.Present();
        const auto square = corner(next);
        EXPECT_TRUE(std::ranges::equal(
            square, clear, [](Pixels::Rgba a, Pixels::Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; }))
            << "frame " << number;
    }
}

// The first frame draws plain colour in the ways warmed up before it, those of textures, and the frames after it in
// the ways of plain colour: the pixels must be the same, for colours opaque and blended, over a picture and alone.
TEST_F(WarmUp, PlainColourIsDrawnTheSameInTheFirstFrameAsAfterIt) {
    Show(R"(<Node anchor="fill">
        <Image anchor="top-wide" height="240" sprite="ui/backdrop" fit="cover"/>
        <Node anchor="fill" background="ink/0.82"/>
        <Node anchor="top-left" size="90 300" background="#0d0824"/>
        <Node anchor="top-right" size="90 300" background="#40ff8080"/>
        <Node anchor="bottom-left" size="150 200" rotation="15" background="#e0ffd040"/>
        <Node anchor="bottom-right" size="120 120" background="#01ffffff"/>
        </Node>)");
    const DrawList list = engine.Draw();
    Window window(SIZE);
    Renderer& renderer = window.OpenRenderer();
    const Pixels first = Drawn(renderer, list);
    renderer.Present();
    const Pixels second = Drawn(renderer, list);
    EXPECT_EQ(MostApart(first, second), 0);
}

}  // namespace
