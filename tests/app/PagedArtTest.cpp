#include <algorithm>

#include "app/DrawnPixels.h"
#include "engine/assets/Content.h"
#include "engine/host/Window.h"

namespace {

using PagedArt = DrawnFixture;

// Small sprites share pages, and a page after the first is made only as tall as its sprites need, growing as more
// come: the sprites already on it look as they did once it has grown, and the whole as it does in a window that
// took all of them at once, since the sprites are placed in the same order either way.
TEST_F(PagedArt, APageThatGrowsShowsItsSpritesAsAPageMadeWhole) {
    constexpr size_t FIRST = 56;
    constexpr size_t ALL = 90;
    std::vector<std::string> icons;
    for (const std::string& address : Content::Instance().Addresses()) {
        if (address.starts_with("icons/") && Content::Instance().LevelsOf(address).fullSize.x > 0)
            icons.push_back(address);
    }
    std::ranges::sort(icons);
    ASSERT_GE(icons.size(), ALL);
    // Some 80 cells each: 49 fill the first page, 7 more the top band of the second, and the rest make it grow twice.
    std::string images;
    for (size_t i = 0; i < ALL; ++i) {
        images += Format(R"(<Image id="icon{}" anchor="center" x="{}" y="{}" size="90 90" sprite="{}"/>)", i,
                         -450 + 100 * static_cast<int>(i % 10), -800 + 100 * static_cast<int>(i / 10), icons[i]);
    }
    Node& screen = Show(R"(<Node anchor="fill">)" + images + "</Node>");
    const auto showFirst = [&](bool isFirst) {
        for (size_t i = FIRST; i < ALL; ++i) screen.Find(Format("icon{}", i)).SetActive(!isFirst);
        Step();
    };

    Window window(SIZE);
    Renderer& renderer = window.OpenRenderer();
    showFirst(true);
    const Pixels first = Drawn(renderer, engine.Draw());
    showFirst(false);
    const Pixels all = Drawn(renderer, engine.Draw());
    showFirst(true);
    EXPECT_EQ(MostApart(Drawn(renderer, engine.Draw()), first), 0);

    showFirst(false);
    Window fresh(SIZE);
    EXPECT_EQ(MostApart(all, Drawn(fresh.OpenRenderer(), engine.Draw())), 0);
    // Each drawn at all, in a window of its own.
    EXPECT_GT(MostApart(all, first), 0);
}

}  // namespace
