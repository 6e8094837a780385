// Event matches on the real screen.

#include "core/services/SfxPlayer.h"
#include "engine/anim/Skeleton.h"
#include "matchflow/DuelTest.h"
#include "matchflow/events/Trials.h"
#include "matchflow/events/modes/tasks/TrialSandCastle.h"
#include "shell/UI.h"

namespace {

class EventMatch : public DuelTest {
protected:
    // Returns once the match has started, so callers may use Match() and its trial directly.
    void StartEvent(const std::string& id) {
        Run("event " + id);
        AwaitStart();
    }

    // Goes through the screen position and not the tile itself, so a widget drawn over the cell
    // can get in the way as it would for a player.
    void TapCell(int x, int y) { TapAt(Match().Player1().field.GetTile(x, y)->GetNode()->CanvasRect().Center()); }
    std::string AnimationOf(std::string_view path) const { return Find<Skeleton>(path).CurrentAnimation(); }
};

class EveryEvent : public EventMatch, public testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(EveryEvent, IsPlayedToTheEndOnBothBoardsAndLeavesNothingBehind) {
    StartEvent(GetParam());
    const TrialData& mode = *Match().Trial();
    // Read before the match is played, as the medals are paid by the time the result menu shows.
    const int medals = UserData::Instance().Medals();
    Run("play; until MenuResult");

    for (const Player* player : {&Match().Player1(), &Match().Player2()}) {
        EXPECT_TRUE(player->field.IsDone());
        EXPECT_GT(player->Stats().groups.size(), 20U) << "it kept on clearing groups";
    }
    // The office pays medals for a victory only, so a draw or a defeat there may leave the count
    // unchanged. The other modes must pay in any case.
    if (Match().Player1().Score() > Match().Player2().Score() || mode.id != "office") {
        EXPECT_GT(UserData::Instance().Medals(), medals);
    }

    // The next match is started without an event, so a widget still active in either layer was
    // left over from the one before.
    UI::Instance().ShowMain();
    Run("menu");
    StartDuel();
    for (const char* layer : {"arenaWidgets", "boardWidgets"}) {
        for (const Node* widget : Find(layer).Children()) EXPECT_FALSE(widget->ActiveSelf()) << widget->TypeName();
    }
}

// The ids serve both as the argument of the event command and as test names, which GoogleTest
// wants unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Modes, EveryEvent,
                         testing::Values("blackhole", "lantern", "winter", "egghunt", "pumpkin", "cauldron", "leaffall",
                                         "starwish", "tiger", "sandcastle", "spring", "rawpower", "office", "trickery"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(EventMatch, TheCoilHumsOnlyWhileTheMatchIsOnScreen) {
    const AudioSource& hum = SfxPlayer::Instance().ExtraSource();
    StartEvent("rawpower");
    Wait(5);
    EXPECT_TRUE(hum.IsPlaying());
    EndMatch(true);
    Wait(1);
    EXPECT_FALSE(hum.IsPlaying());
}

TEST_F(EventMatch, TheBasketTakesTapsThroughItsPictureAndShowsItsRefill) {
    StartEvent("spring");
    // Cell (3, 1) is one of the basket's own tiles and lies under its picture.
    TapCell(3, 1);
    Wait(1);
    EXPECT_EQ(AnimationOf("UIGameBasket/anim"), "idle_empty");
    Until([this] { return AnimationOf("UIGameBasket/anim") == "idle_full"; }, "the refill", 15);
}

TEST_F(EventMatch, TheCastleShowsWhoWonTheWave) {
    StartEvent("sandcastle");
    auto& mode = dynamic_cast<TrialSandCastle&>(*Match().Trial());
    // Fills the orders without touching the board: one loose tile of the wanted element is listed
    // maxCount times, enough for the largest order. Both players are given the local orders, since
    // the two sides race for the same tiles.
    const auto finish = [&](Field& field) {
        for (const auto task : mode.tasks.local.List()) {
            Tile tile(field, {});
            tile.SetElement(task.tile);
            mode.OnFieldClearTiles(field, TileList(mode.maxCount, &tile));
        }
        Wait(0.5f);
    };

    finish(Match().Player1().field);
    EXPECT_EQ(TextOf("UIGameSandCastle/done"), "DONE");
    EXPECT_EQ(AnimationOf("castle"), "castle3");
    EXPECT_EQ(TextOf("tally/count"), "1");

    // The next wave has to be on show before the opponent can win it; the first one is already
    // decided.
    Run("see UIGameSandCastle/orders");
    finish(Match().Player2().field);
    EXPECT_EQ(TextOf("UIGameSandCastle/failed"), "FAILED");
    EXPECT_EQ(AnimationOf("castle"), "castle1");
}
