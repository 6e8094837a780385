#include "app/DrawnPixels.h"
#include "engine/host/FrameChanges.h"
#include "engine/host/Textures.h"
#include "engine/host/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

class KeptFrames : public DrawnFixture {
protected:
    using ListOf = std::function<const DrawList&(int frame)>;

    /// The draw list of each frame, after `pose` has set the scene for it.
    ListOf Posed(std::function<void(int frame)> pose) {
        return [this, pose = std::move(pose)](int frame) -> const DrawList& {
            pose(frame);
            Step();
            return engine.Draw();
        };
    }

    /// Each frame drawn whole and presented, as a window that was just touched draws it.
    std::vector<Pixels> DrawnWhole(const ListOf& listOf, int frames) {
        std::vector<Pixels> whole;
        for (int frame = 0; frame < frames; ++frame) {
            whole.push_back(Drawn(renderer, listOf(frame)));
            renderer.Present();
        }
        return whole;
    }

    Window window{SIZE};
    Renderer& renderer = window.OpenRenderer();
};

// A frame drawn over the kept copy of the last one, only where the draw lists differ, must look as one drawn whole:
// here a picture moves and turns over others, a text changes, a faded panel shows what lies beneath, and a picture
// leaves the screen.
TEST_F(KeptFrames, AFrameDrawnOverTheLastLooksAsOneDrawnWhole) {
    Node& root = Show(R"(<Node anchor="fill">
        <Image anchor="fill" sprite="ui/backdrop" fit="cover"/>
        <Image id="glow" anchor="center" x="150" y="-350" size="400 400" sprite="ui/glow"/>
        <Image id="card" anchor="center" x="-200" y="300" size="300 300" sprite="ui/card"/>
        <Image anchor="center" y="100" size="700 500" sprite="ui/rounded" color="#c00d0824"/>
        <Text id="caption" anchor="center" y="-600" size="800 120" style="body"/>
        </Node>)");
    const ListOf listOf = Posed([&](int frame) {
        root.Find<Node>("card").SetAnchoredPosition({-200.0f + 90.0f * static_cast<float>(frame), 300});
        root.Find<Node>("card").SetRotation(7.0f * static_cast<float>(frame));
        root.Find<Node>("glow").SetActive(frame < 4);
        root.Find<Text>("caption").SetLiteral(Format("Frame {}", frame / 2));
    });
    constexpr int FRAMES = 6;
    const std::vector<Pixels> whole = DrawnWhole(listOf, FRAMES);
    renderer.KeepFrames(true);
    for (int frame = 0; frame < FRAMES; ++frame) {
        EXPECT_LE(MostApart(Drawn(renderer, listOf(frame)), whole[static_cast<size_t>(frame)]), 1) << "frame " << frame;
        renderer.Present();
    }
    // All but the first were drawn in part.
    EXPECT_EQ(renderer.FramesDrawnInPart(), FRAMES - 1);
}

/// A window whose back buffer is one of two that take turns, as a graphics card's often are: after a present it holds
/// the frame before the one presented. It tells what each present showed.
class TwoBuffers {
public:
    explicit TwoBuffers(Renderer& renderer) {
        SDL_Renderer* sdl = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
        for (TexturePtr& buffer : buffers) {
            buffer.reset(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, SIZE.x, SIZE.y));
            const std::vector<Pixels::Rgba> black(static_cast<size_t>(SIZE.x) * SIZE.y, {0, 0, 0, 255});
            SDL_UpdateTexture(buffer.get(), nullptr, black.data(), SIZE.x * 4);
        }
        renderer.SetSwap([this](SDL_Renderer& sdl) { Swap(sdl); });
    }

    const std::vector<Pixels>& Shown() const { return shown; }

private:
    static constexpr Vec2i SIZE{270, 480};

    void Swap(SDL_Renderer& sdl) {
        Pixels& front = shown.emplace_back();
        front.width = SIZE.x;
        front.height = SIZE.y;
        front.data.resize(static_cast<size_t>(SIZE.x) * SIZE.y);
        SDL_RenderReadPixels(&sdl, nullptr, SDL_PIXELFORMAT_RGBA32, front.data.data(), SIZE.x * 4);
        SDL_UpdateTexture(buffers[next].get(), nullptr, front.data.data(), SIZE.x * 4);
        next = 1 - next;
        SDL_SetTextureBlendMode(buffers[next].get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(&sdl, buffers[next].get(), nullptr, nullptr);
    }

    std::array<TexturePtr, 2> buffers;
    int next = 0;
    std::vector<Pixels> shown;
};

// Two buffers that take turns hold frames alike where little moves, so that no look at a few pixels can tell them
// from one that is kept: each present must still show its frame as drawn whole, here a card gliding along the top.
TEST_F(KeptFrames, EachFramePresentedShowsRightWhereTheWindowsBuffersTakeTurns) {
    Node& card = Show(R"(<Node anchor="fill">
        <Image anchor="fill" sprite="ui/backdrop" fit="cover"/>
        <Image id="card" anchor="top" y="-150" size="200 200" sprite="ui/card"/>
        </Node>)")
                     .Find<Node>("card");
    const ListOf listOf = Posed([&](int frame) {
        card.SetAnchoredPosition({-400.0f + 100.0f * static_cast<float>(frame % 9), -150});
    });
    constexpr int FRAMES = 8;
    const std::vector<Pixels> whole = DrawnWhole(listOf, FRAMES);
    const TwoBuffers buffers(renderer);
    for (int frame = 0; frame < 2; ++frame) {
        renderer.DrawWithAllArt(listOf(frame));
        renderer.Present();
    }
    renderer.KeepFrames(true);
    for (int frame = 0; frame < FRAMES; ++frame) {
        renderer.DrawWithAllArt(listOf(frame));
        renderer.Present();
    }
    ASSERT_EQ(buffers.Shown().size(), size_t{2 + FRAMES});
    for (int frame = 0; frame < FRAMES; ++frame)
        EXPECT_LE(MostApart(buffers.Shown()[size_t{2} + frame], whole[static_cast<size_t>(frame)]), 1)
            << "frame " << frame;
    EXPECT_EQ(renderer.FramesDrawnInPart(), FRAMES - 1);
}

// While frames are kept, one that would show just what the window shows is not presented, and any change is: a picture
// that moves, a text that changes, and the window uncovered.
TEST_F(KeptFrames, OnlyAFrameThatShowsSomethingNewIsPresented) {
    Node& root = Show(R"(<Node anchor="fill">
        <Image anchor="fill" sprite="ui/backdrop" fit="cover"/>
        <Image id="card" anchor="center" size="300 300" sprite="ui/card"/>
        <Text id="caption" anchor="center" y="-600" size="800 120" style="body" text="Before"/>
        </Node>)");
    const TwoBuffers buffers(renderer);
    renderer.KeepFrames(true);
    const auto presents = [&] {
        Step();
        renderer.DrawWithAllArt(engine.Draw());
        renderer.Present();
        return buffers.Shown().size();
    };
    EXPECT_EQ(presents(), 1U);
    EXPECT_EQ(presents(), 1U);
    root.Find<Node>("card").SetAnchoredPosition({40, 0});
    EXPECT_EQ(presents(), 2U);
    EXPECT_EQ(presents(), 2U);
    root.Find<Text>("caption").SetLiteral("After");
    EXPECT_EQ(presents(), 3U);
    renderer.ShowAgain();
    EXPECT_EQ(presents(), 4U);
    EXPECT_EQ(presents(), 4U);
    // Not skipping, every frame is presented.
    renderer.KeepFrames(false);
    EXPECT_EQ(presents(), 5U);
    EXPECT_EQ(presents(), 6U);
}

DrawList OneQuadAt(Vec2 corner) {
    DrawList list;
    list.canvas = {{0, 0}, {270, 480}};
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{20, 0}, Vec2{20, 20}, Vec2{0, 20}})
        list.vertices.push_back({corner + offset, {1, 1, 1, 1}, {}});
    list.vertices.push_back({{200, 400}, {1, 0, 0, 1}, {}});
    list.vertices.push_back({{230, 400}, {1, 0, 0, 1}, {}});
    list.vertices.push_back({{230, 430}, {1, 0, 0, 1}, {}});
    list.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6};
    list.batches.push_back({.indexCount = 9});
    return list;
}

// What changes is told by the triangle: a quad that moves is drawn again where it was and where it is, and the
// triangle of the same batch that stayed is not. A new window size, or nothing to compare with, is drawn whole.
TEST(FrameChangesTest, OnlyWhatMovedIsDrawnAgain) {
    FrameChanges changes;
    const std::array<std::uint64_t, 1> materials{7};
    const Vec2 window{270, 480};
    ASSERT_EQ(changes.Next(OneQuadAt({10, 10}), materials, window, 8).size(), 1U);
    EXPECT_TRUE(changes.Next(OneQuadAt({10, 10}), materials, window, 8).empty());

    const std::vector<Rect> moved = changes.Next(OneQuadAt({100, 10}), materials, window, 8);
    ASSERT_FALSE(moved.empty());
    const auto covers = [&](Vec2 point) {
        return std::ranges::any_of(moved, [&](const Rect& area) { return area.Contains(point); });
    };
    EXPECT_TRUE(covers({15, 15}));
    EXPECT_TRUE(covers({115, 25}));
    EXPECT_FALSE(covers({215, 415}));

    // Filled otherwise, as when its texture changes, all of the batch is drawn again.
    const std::array<std::uint64_t, 1> other{8};
    const std::vector<Rect> refilled = changes.Next(OneQuadAt({100, 10}), other, window, 8);
    EXPECT_TRUE(std::ranges::any_of(refilled, [](const Rect& area) { return area.Contains({215, 415}); }));
    const std::vector<Rect> resized = changes.Next(OneQuadAt({100, 10}), other, {300, 480}, 8);
    ASSERT_EQ(resized.size(), 1U);
    EXPECT_EQ(resized.front().size.x, 300);
}

}  // namespace
