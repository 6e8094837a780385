// One new player's first two days, through every feature, by taps alone and with nothing granted.

#include <gmock/gmock.h>
#include <unistd.h>

#include "core/UserData.h"
#include "playtest/Inspect.h"
#include "playtest/Playtest.h"

namespace {

class Playthrough : public testing::Test {
protected:
    ~Playthrough() override {
        game.reset();
        std::filesystem::remove_all(folder);
    }

    /// Plays a script, and returns to the start screen.
    void Visit(const std::string& script) { game->Run(script + "; home"); }

    /// The same, for a visit that must change what the player owns.
    void Trade(const std::string& script) {
        const std::string before = StateJson();
        Visit(script);
        EXPECT_NE(StateJson(), before) << script;
    }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / Format("ghostgrid-play-{}", getpid());
    std::optional<Playtest> game{std::in_place, PlaytestOptions{.dataDir = folder}};
};

TEST_F(Playthrough, FromTheFirstLaunchThroughEveryFeature) {
    Visit("until MenuLoading; until MenuDownload; until FrameLanguage; tutorial");
    for (int duel = 0; duel < 4; ++duel) Trade("tap btnPlay; play; until MenuResult; wait 3");

    // The daily round.
    Trade("tap btnAfk; tap MenuAfk/btnCollect");
    Trade("tap btn28DayRewards; tap btnStart; until UIRewardPopup");
    Trade("tap btnShop; wait 1; tap card0; wait 2; prizes; tap card1; wait 2");
    Trade("tap heropassProgress; tap steps/0/freeReward");
    Visit("tap btnNotebook; until FrameNotebook; tap notebookTask");
    Visit("tap UIStartAgentBtn; tap btnTurn; wait 2");
    Visit("tap btnLeague; until MenuLeague");
    Visit("tap btnProgress; tap FrameProgress/btnInfo; until UIProgressPopup");
    Visit(
        "tap btnTower; tap btnPlayForFree; see FrameTower/card1; wait 2; tap FrameTower/card1; wait 6; back; tap "
        "btnYes");

    // The crew.
    Trade("tap btnSquad; tap hand/0; until FrameProfile; tap btnUpgrade; tap tabDossier; tap tabSkins");
    Visit("tap btnSquad; tap btnPractice; tap btnGo; play; until FrameCharts");
    Visit("tap btnAlbum; tap btnScenes; until MenuAlbum");
    Visit("tap btnDossier; tap agentsDeck/0/0; tap readerBtn; back; tap tabComics; tap comics/0/0; until FrameComics");
    Visit("tap playerIcon; tap tabLook; tap tabWallet; tap tabHelp; tap FrameFAQ/UIFAQItem; until MenuReaderFAQ");

    // The other ways to play.
    Trade("tap btnStory; tap MenuStory/btnPlay; until FrameVisualNovel; tap skipBtn; play; until MenuResult; wait 3");
    Trade("tap btnParty; tap MenuParty/btnPlay; play; until MenuResult; wait 3");
    Visit("tap btnParty; tap btnLeaderboard; until FramePartyLeaderboard");

    // The next day everything is still there, and the start needs no download.
    game->Run("skip 25h; wait 1; home; relaunch; until MenuLoading; see MenuMain; home");
    Trade("tap btnAfk; tap MenuAfk/btnCollect");
    game->Settle();
    const std::string owned = StateJson();
    game->Run("relaunch; see MenuMain; home");
    EXPECT_EQ(StateJson(), owned);
    EXPECT_GT(Count(UserData::Instance().AvailableHeroes()), 3);
}

}  // namespace
