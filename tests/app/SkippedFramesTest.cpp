#include <thread>

#include "app/DrawnPixels.h"
#include "engine/assets/Content.h"
#include "engine/host/Textures.h"
#include "engine/host/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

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

class SkippedFrames : public DrawnFixture {
protected:
    /// Steps the scene, draws it, waiting for its sprites until `artDeadline`, and presents it: how many presents the
    /// window has seen.
    size_t Presents(const TwoBuffers& buffers, Textures::Moment artDeadline = Textures::FOREVER) {
        Step();
        renderer.Draw(engine.Draw(), artDeadline);
        renderer.Present();
        return buffers.Shown().size();
    }

    Window window{SIZE};
    Renderer& renderer = window.OpenRenderer();
};

// Two buffers that take turns hold frames alike where little moves, so that no look at a few pixels can tell them
// from one that is kept: each present must show its frame as drawn whole, here a card gliding along the top in steps
// that each last two frames, the second of which is neither drawn nor presented.
TEST_F(SkippedFrames, EachFramePresentedShowsRightWhereTheWindowsBuffersTakeTurns) {
    Node& card = Show(R"(<Node anchor="fill">
        <Image anchor="fill" sprite="ui/backdrop" fit="cover"/>
        <Image id="card" anchor="top" y="-150" size="200 200" sprite="ui/card"/>
        </Node>)")
                     .Find<Node>("card");
    const auto listOf = [&](int frame) -> const DrawList& {
        const int pose = frame / 2;  // Each pose lasts two frames.
        card.SetAnchoredPosition({-400.0f + 100.0f * static_cast<float>(pose), -150});
        Step();
        return engine.Draw();
    };
    constexpr int FRAMES = 12;
    std::vector<Pixels> whole;
    for (int frame = 0; frame < FRAMES; frame += 2) whole.push_back(Drawn(renderer, listOf(frame)));
    const TwoBuffers buffers(renderer);
    for (int frame = 0; frame < FRAMES; ++frame) {
        renderer.Draw(listOf(frame), Textures::FOREVER);
        renderer.Present();
        EXPECT_EQ(renderer.UnchangedFrames(), frame % 2) << "frame " << frame;
    }
    ASSERT_EQ(buffers.Shown().size(), whole.size());
    for (size_t step = 0; step < whole.size(); ++step)
        EXPECT_LE(MostApart(buffers.Shown()[step], whole[step]), 1) << "step " << step;
}

// A frame that would show just what the window shows is not drawn nor presented, and any change is: a picture that
// moves, a text that changes, and a window that grows.
TEST_F(SkippedFrames, OnlyAFrameThatShowsSomethingNewIsPresented) {
    Node& root = Show(R"(<Node anchor="fill">
        <Image anchor="fill" sprite="ui/backdrop" fit="cover"/>
        <Image id="card" anchor="center" size="300 300" sprite="ui/card"/>
        <Text id="caption" anchor="center" y="-600" size="800 120" style="body" text="Before"/>
        </Node>)");
    const TwoBuffers buffers(renderer);
    EXPECT_EQ(Presents(buffers), 1U);
    EXPECT_EQ(Presents(buffers), 1U);
    EXPECT_EQ(Presents(buffers), 1U);
    EXPECT_EQ(renderer.UnchangedFrames(), 2);
    root.Find<Node>("card").SetAnchoredPosition({40, 0});
    EXPECT_EQ(Presents(buffers), 2U);
    EXPECT_EQ(renderer.UnchangedFrames(), 0);
    EXPECT_EQ(Presents(buffers), 2U);
    root.Find<Text>("caption").SetLiteral("After");
    EXPECT_EQ(Presents(buffers), 3U);
    EXPECT_EQ(Presents(buffers), 3U);
    // A second present of one frame shows nothing new.
    renderer.Present();
    EXPECT_EQ(buffers.Shown().size(), 3U);
}

// A window uncovered, or a renderer whose targets or device were reset, has lost what it showed: the next frame is
// drawn whole and presented, though nothing in it changed.
TEST_F(SkippedFrames, ALossOfTheWindowOrItsRendererDrawsTheNextFrameWhole) {
    Show(R"(<Node anchor="fill">
        <Image anchor="fill" sprite="ui/backdrop" fit="cover"/>
        <Image anchor="center" size="300 300" sprite="ui/card"/>
        </Node>)");
    const Pixels whole = Drawn(renderer, engine.Draw());
    const TwoBuffers buffers(renderer);
    EXPECT_EQ(Presents(buffers), 1U);
    std::array<SDL_Event, 3> losses{};
    losses[0].window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED};
    losses[1].type = SDL_RENDER_TARGETS_RESET;
    losses[2].type = SDL_RENDER_DEVICE_RESET;
    size_t presents = 1;
    for (SDL_Event& loss : losses) {
        ASSERT_EQ(SDL_PushEvent(&loss), 1) << SDL_GetError();
        window.Poll(Transform());
        EXPECT_EQ(Presents(buffers), ++presents) << "event " << loss.type;
        EXPECT_LE(MostApart(buffers.Shown().back(), whole), 1) << "event " << loss.type;
        EXPECT_EQ(Presents(buffers), presents) << "event " << loss.type;
    }
}

// A sprite that arrives changes what a frame shows though its draw list stays the same: the frame that takes it in is
// drawn and presented.
TEST_F(SkippedFrames, ASpriteThatArrivesIsPresentedThoughTheDrawListStaysTheSame) {
    Show(R"(<Image anchor="fill" sprite="ui/backdrop" fit="cover"/>)");
    const Asset<Sprite> backdrop = Content::Instance().Load<Sprite>("ui/backdrop");
    ASSERT_TRUE(backdrop);
    const TwoBuffers buffers(renderer);
    EXPECT_EQ(Presents(buffers, std::chrono::steady_clock::now()), 1U);
    ASSERT_FALSE(renderer.HasArt(*backdrop));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!renderer.HasArt(*backdrop) && std::chrono::steady_clock::now() < giveUp) {
        Presents(buffers, std::chrono::steady_clock::now());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(renderer.HasArt(*backdrop));
    EXPECT_GE(buffers.Shown().size(), 2U);
    EXPECT_LE(MostApart(buffers.Shown().back(), Drawn(renderer, engine.Draw())), 1);
}

}  // namespace
