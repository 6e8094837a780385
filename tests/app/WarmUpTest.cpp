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

}  // namespace
