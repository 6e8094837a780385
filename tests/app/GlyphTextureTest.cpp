#include <cstring>

#include "app/DrawnPixels.h"
#include "engine/EngineFixture.h"
#include "engine/host/Fonts.h"
#include "engine/host/Window.h"

namespace {

using GlyphTexture = EngineFixture;

// The glyphs' texture holds only the atlas's top rows until more are needed.
TEST_F(GlyphTexture, TextLooksTheSameWhereverItsGlyphsLieInTheAtlas) {
    constexpr Vec2i SIZE{540, 960};
    constexpr int TITLE_ROWS = 60;
    Scene::Instance().SetWindowSize({SIZE.x, SIZE.y});
    Window window(SIZE);
    Renderer& renderer = window.OpenRenderer();
    // Each size is rasterised apart: these fill about 1000 rows, more than the texture has at first.
    std::string filler;
    for (int size = 300; size < 640; size += 20)
        filler += Format(R"(<Text anchor="bottom-wide" height="700" fontSize="{}" text="AB"/>)", size);
    // Glyphs after the title's that fill its shelf of the atlas, so that the filler's begin below it.
    std::string shelf;
    for (const char* letters : {"ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "abcdefghijklm", "nopqrstuvwxyz"})
        shelf += Format(R"(<Text anchor="bottom-wide" height="120" fontSize="92" text="{}"/>)", letters);
    Node& screen = Show(Format(R"(<Node anchor="fill"><Node id="filler" anchor="fill" active="false">{}</Node>
        <Text anchor="top-wide" height="{}" fontSize="90" text="Ghostgrid 0123"/>{}</Node>)",
                               filler, 2 * TITLE_ROWS, shelf));
    const auto title = [&] {
        Pixels pixels = Drawn(renderer, engine.Draw());
        pixels.data.resize(static_cast<size_t>(SIZE.x) * TITLE_ROWS);
        return pixels.data;
    };
    const auto alone = title();
    EXPECT_GT(std::ranges::count_if(alone, [](Pixels::Rgba pixel) { return pixel.r > 200; }), 1000);
    // The filler's glyphs make the texture taller, which must take in the title's too.
    screen.Find("filler").SetActive(true);
    Step();
    const auto grown = title();
    // Made anew, the atlas takes the filler's glyphs first, and the title's below them.
    Fonts::Instance().BeginFrame(0.25f);
    Step();
    const auto deep = title();
    for (const auto* other : {&grown, &deep}) {
        ASSERT_EQ(other->size(), alone.size());
        EXPECT_EQ(std::memcmp(other->data(), alone.data(), alone.size() * sizeof(Pixels::Rgba)), 0);
    }
}

}  // namespace
