/*
 * Starts the game in different conditions and follows it to the main menu: with an empty data
 * folder, with a cache that cannot be written, with refused requests and after days away. The
 * tests that download get a folder of their own, and a relaunch within it shows what the first
 * start left behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/UserData.h"
#include "engine/anim/Video.h"
#include "engine/base/Files.h"
#include "engine/ui/Text.h"
#include "match/GamePlay.h"
#include "playtest/Playtest.h"

namespace {

using Names = std::vector<std::string>;

/// A data folder that goes with the test.
struct Installation {
    // The process id keeps test processes that run side by side out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / Format("ghostgrid-boot-{}", getpid());

    // Declare the installation before the game: locals are destroyed in reverse order, so the
    // folder goes after the game that uses it.
    ~Installation() { std::filesystem::remove_all(folder); }
};

TEST(Boot, TheFirstStartDownloadsAndAsksForTheLanguageAndTheSecondDoesNeither) {
    const Installation installation;
    Playtest game({.dataDir = installation.folder});
    game.Run("until MenuLoading; until MenuDownload; back; tap video");
    EXPECT_EQ(game.Stack(), Names{"MenuDownload"});
    EXPECT_FALSE(game.Find<Video>("video").IsPlaying());
    EXPECT_TRUE(GamePlay::Instance().IsRunning());

    game.Run("until FrameLanguage");
    EXPECT_EQ(game.Stack(), (Names{"MenuMain", "FrameLanguage"}));
    EXPECT_TRUE(GamePlay::Instance().IsIdle());

    game.Run("menu; relaunch");
    // The stack can be empty during a relaunch, so that is ruled out before the top screen is
    // asked for.
    game.Until([&] { return !game.Stack().empty() && game.TopScreen() != "MenuLoading"; });
    EXPECT_EQ(game.Stack().front(), "MenuMain");
    EXPECT_FALSE(game.TryFind("FrameLanguage"));
}

TEST(Boot, AFailedDownloadIsRetriedWhileTheDemoBoardPlays) {
    const Installation installation;
    // A file in its place keeps the cache from being written.
    WriteFileAtomically(installation.folder / "cache", "");
    Playtest game({.dataDir = installation.folder});
    game.Run("until MenuDownload; wait 0.2");
    EXPECT_TRUE(game.Messages().Contains("DOWNLOAD FAILED. RETRYING..."));
    // The screen says why, and what to do.
    const std::string cache = (installation.folder / "cache").string();
    EXPECT_EQ(game.Find<Text>("MenuDownload/problem").GetText(),
              "Nothing can be downloaded: " + cache +
                  " is a file, and the game needs a folder there. Move or delete "
                  "that file, and the download goes on.");

    Player& player = GamePlay::Instance().Player1();
    for (int taps = 0; taps < 2; ++taps) {
        game.TapAt(player.field.GetGroups().front().front()->GetNode()->CanvasRect().Center());
        game.Wait(0.3f);
    }
    EXPECT_EQ(player.AccuracyModifierIdx(), 1);
    EXPECT_EQ(player.Score(), 0);

    // Nothing is tapped after this: the next retry has to succeed and clear the message by itself.
    std::filesystem::remove(installation.folder / "cache");
    game.Until([&] { return !game.TryFind("MenuDownload/problem"); }, "the problem to go");
    game.UntilScreen("FrameLanguage");
}

TEST(Boot, ARetryThatFailsAtOnceCanBeRetriedAgain) {
    Playtest game;
    // Three refusals match the three popups confirmed below; the request after the last one gets
    // through to the main menu.
    game.Network().Refuse("GetTitleData", 400, 3);
    for (int attempt = 0; attempt < 3; ++attempt) game.Run("until FramePopup; wait 0.3; tap btnOk");
    game.Run("see MenuMain");
}

TEST(Boot, TheStartupPopupsComeInTurn) {
    Playtest game;
    game.Run("menu; skip 2d; wait 1; menu; relaunch");
    game.Until([&] { return game.TryFind("MenuMain"); });
    // This popup may or may not come first, so it is closed only if it is there.
    if (game.TopScreen() == "UIInfoPopup") game.Back();
    game.Run("until MenuAfk; wait 0.5; back; until MenuFreeAgent");
}

}  // namespace
