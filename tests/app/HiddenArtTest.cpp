#include <thread>

#include "app/DrawnPixels.h"
#include "engine/assets/Content.h"
#include "engine/host/Window.h"

namespace {

using HiddenArt = DrawnFixture;

bool IsListed(const std::vector<ShownSprite>& sprites, const std::string& address) {
    return std::ranges::any_of(sprites, [&](const ShownSprite& sprite) { return sprite.address == address; });
}

// A frame that waits for its art decodes only what it shows: a large sprite wholly under an opaque picture is neither
// decoded nor listed among the frame's sprites, which the next start decodes ahead; a small one is, so that the pages
// that small sprites share are packed the same way whatever a frame hid. One under a picture that turns out
// to be clear is decoded in the same frame, though the frame took its cover for opaque until that was decoded.
TEST_F(HiddenArt, AFrameThatWaitsForItsArtDecodesOnlyWhatItShows) {
    const struct {
        const char* cover;
        bool hides;
    } cases[] = {{"ui/backdrop", true}, {"ui/glow", false}};
    for (const auto& [cover, hides] : cases) {
        SCOPED_TRACE(cover);
        Node& screen = Show(Format(R"(<Node anchor="fill">
            <Image anchor="center" size="300 300" sprite="heroes/Violet/rig/atlas-base"/>
            <Image anchor="center" size="200 200" sprite="ui/card"/>
            <Image id="cover" anchor="center" size="800 800" sprite="{}"/>
            </Node>)",
                                   cover));
        const Asset<Sprite> beneath = Content::Instance().Load<Sprite>("heroes/Violet/rig/atlas-base");
        const Asset<Sprite> small = Content::Instance().Load<Sprite>("ui/card");
        ASSERT_TRUE(beneath && small);
        Window window(SIZE);
        Renderer& renderer = window.OpenRenderer();
        Drawn(renderer, engine.Draw());
        EXPECT_EQ(renderer.HasArt(*beneath), !hides);
        EXPECT_EQ(IsListed(renderer.LastFrameSprites(), "heroes/Violet/rig/atlas-base"), !hides);
        EXPECT_TRUE(IsListed(renderer.LastFrameSprites(), cover));
        EXPECT_TRUE(renderer.HasArt(*small));
        if (!hides) continue;

        // A frame that waits for nothing decodes it meanwhile, as it does a sprite that a coming frame may show.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!renderer.HasArt(*beneath) && std::chrono::steady_clock::now() < giveUp) {
            DrawnNow(renderer, engine.Draw());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(renderer.HasArt(*beneath));

        // Uncovered, it looks as it does in a window that never hid it.
        screen.Find("cover").SetActive(false);
        Step();
        const Pixels uncovered = DrawnNow(renderer, engine.Draw());
        Window fresh(SIZE);
        EXPECT_EQ(MostApart(uncovered, Drawn(fresh.OpenRenderer(), engine.Draw())), 0);
    }
}

}  // namespace
