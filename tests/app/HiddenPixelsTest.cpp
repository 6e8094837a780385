#include "app/DrawnPixels.h"
#include "engine/host/Window.h"

namespace {

using HiddenPixels = DrawnFixture;

/// The same list with each rectangle's corners named from the next one on, so that its first side runs down where it
/// ran across: as a picture turned a quarter, or a rig's quad, begins.
DrawList BegunDown(DrawList list) {
    for (size_t at = 0; at + 6 <= list.indices.size(); at += 6) {
        const int first = list.indices[at];
        if (!std::ranges::equal(std::span(list.indices).subspan(at, 6),
                                std::array{first, first + 1, first + 2, first, first + 2, first + 3}))
            return list;
        const auto corners = list.vertices.begin() + first;
        std::rotate(corners, corners + 3, corners + 4);
    }
    return list;
}

// What an opaque panel hides is cut out of what lies beneath it. The picture must be the same as when all is drawn:
// beneath it lie a backdrop, a picture that it hides only in part and one turned, which is not cut; over it, one that
// lies partly beside it. A faded panel hides nothing, and a disc only what lies within its opaque middle.
TEST_F(HiddenPixels, APictureIsTheSameWithWhatOpaquePanelsHideLeftOut) {
    Show(R"(<Node anchor="fill">
        <Image anchor="fill" sprite="ui/backdrop" fit="cover"/>
        <Image anchor="center" x="-200" y="300" size="500 500" sprite="ui/card"/>
        <Image anchor="center" x="150" y="-350" size="400 400" rotation="20" sprite="ui/glow"/>
        <Image anchor="center" y="100" size="700 900" sprite="ui/rounded" color="#0d0824"/>
        <Image anchor="center" x="250" y="500" size="300 300" sprite="ui/panel"/>
        <Image anchor="center" y="-700" size="800 300" sprite="ui/rounded" color="#40ff8080"/>
        <Image anchor="center" y="-700" size="500 500" sprite="ui/circle" color="#ffd040"/>
        </Node>)");
    const DrawList cut = engine.Draw();
    DrawList uncut = cut;
    for (DrawList::Batch& batch : uncut.batches) batch.solid = {};

    Window window(SIZE);
    Renderer& renderer = window.OpenRenderer();
    const Pixels whole = Drawn(renderer, uncut);
    // The pieces of what is cut interpolate its colours and texture coordinates afresh, a step of a channel apart.
    EXPECT_LE(MostApart(whole, Drawn(renderer, cut)), 1);
    EXPECT_LE(MostApart(whole, Drawn(renderer, BegunDown(cut))), 1);
}

}  // namespace
