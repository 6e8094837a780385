#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/Desktop.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/host/Window.h"
#include "playtest/Playtest.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"

// The software GL driver leaks as a window is made, in libraries unloaded before the leak check could name them, so
// this program alone is not checked for leaks; the sanitizer's other checks stand.
extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier,readability-identifier-naming)
    return "detect_leaks=0";
}

namespace {

namespace fs = std::filesystem;

constexpr Vec2i SIZE{540, 960};

/// A data folder that goes with the test.
struct DataFolder {
    const fs::path path = fs::temp_directory_path() / Format("ghostgrid-desktop-{}", getpid());

    ~DataFolder() { fs::remove_all(path); }
};

bool IsAtTheMainMenu() {
    const std::vector<MenuBase*>& stack = UI::Instance().MenuStack();
    return !stack.empty() && stack.front()->TypeName() == "MenuMain";
}

// The game is built, and a returning player logged in, on a thread of its own while the window makes its renderer;
// the second start also decodes there what the first showed first, and takes the glyphs that it drew.
TEST(Desktop, AReturningPlayersStartsReachTheMainMenuWithoutAnError) {
    const DataFolder folder;
    Playtest({.dataDir = folder.path, .now = SystemClock().Now()}).Run("veteran");
    const Log::Capture log;
    for (int start = 1; start <= 2; ++start) {
        Window window(SIZE);
        Desktop desktop(window, "", folder.path);
        for (int frame = 0; frame < 600 && (frame == 0 || !IsAtTheMainMenu()); ++frame) desktop.RunFrame();
        EXPECT_TRUE(IsAtTheMainMenu()) << "start " << start;
        desktop.Quit();
        // The glyphs of the first frame, for the next start.
        EXPECT_GT(fs::file_size(folder.path / "glyphs"), 10'000) << "start " << start;
        EXPECT_THAT(Log::Capture::Instance().TakeErrors(), testing::IsEmpty()) << "start " << start;
        EXPECT_THAT(ReadShownSprites(ReadFile(folder.path / "first-sprites").value_or("")),
                    testing::Not(testing::IsEmpty()));
    }
}

/// The first node with that id that is active.
Node* FindActive(Node& node, std::string_view id) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        if (child.NodeId() == id) return &child;
        if (Node* found = FindActive(child, id)) return found;
    }
    return nullptr;
}

// Left untouched, a screen's ambient motions rest, the Play button's breathing among them, and the first touch wakes
// them at their full pace in the very frame that takes it.
TEST(Desktop, AmbientMotionsRestUntouchedAndWakeAtTheFirstTouch) {
    using namespace std::chrono_literals;
    const DataFolder folder;
    Playtest({.dataDir = folder.path, .now = SystemClock().Now()}).Run("veteran");
    const auto rested = std::chrono::steady_clock::now() + 6.5s;
    Window window(SIZE);
    Desktop desktop(window, "", folder.path);
    for (int frame = 0; frame < 600 && (frame == 0 || !IsAtTheMainMenu()); ++frame) desktop.RunFrame();
    const Node* play = FindActive(Scene::Instance().Root(), "btnPlay");
    ASSERT_NE(play, nullptr);
    while (std::chrono::steady_clock::now() < rested) desktop.RunFrame();

    EXPECT_GT(Clock::Delta(), 0);
    EXPECT_EQ(Clock::AmbientDelta(), 0);
    const Vec2 resting = play->Scale();
    desktop.RunFrame();
    EXPECT_EQ(play->Scale(), resting);

    SDL_Event motion{};
    motion.motion = {.type = SDL_MOUSEMOTION, .x = 20, .y = 20};
    ASSERT_EQ(SDL_PushEvent(&motion), 1) << SDL_GetError();
    desktop.RunFrame();
    EXPECT_GT(Clock::Delta(), 0);
    EXPECT_EQ(Clock::AmbientDelta(), Clock::Delta());
    EXPECT_NE(play->Scale(), resting);
    desktop.Quit();
}

TEST(Desktop, WhatFailsBesideTheWindowIsThrownWithItsMessage) {
    const DataFolder folder;
    fs::create_directories(folder.path);
    ASSERT_TRUE(WriteFileAtomically(folder.path / "account.json", "{"));
    Window window(SIZE);
    try {
        const Desktop desktop(window, "", folder.path);
        FAIL() << "the game started";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("unreadable or damaged"));
    }
}

}  // namespace
