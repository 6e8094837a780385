#include "HeroesFixture.h"
#include "heroes/freeagent/FreeAgent.h"

namespace {

class FreeAgentTest : public HeroesFixture {
protected:
    static const Hero& Agent() { return *User().FindHero(FreeAgent::Instance().GetHero().Id()); }

    /// Turns a card on each of three days, and opens the screen on the fourth.
    void ReachTheLastCard() {
        for (int day = 0; day < 3; ++day) {
            game.Run("tap UIStartAgentBtn; tap btnTurn; wait 0.5");
            EXPECT_FALSE(IsShown("btnTurn"));
            game.Run("back; skip 25h; relaunch; menu");
        }
        game.Run("tap UIStartAgentBtn; wait 0.5");
        EXPECT_FALSE(Agent().IsAvailable());
    }
};

TEST_F(FreeAgentTest, TheFourthCardBringsTheHero) {
    ReachTheLastCard();
    game.Run("tap btnTurn");
    WelcomeHero();
    game.Run("wait 0.5");
    EXPECT_EQ(game.TopScreen(), "MenuMain");
    EXPECT_EQ(Agent().CardsCount(), 1);
    EXPECT_FALSE(IsShown("UIStartAgentBtn"));
    ExpectTheSameAfterARelaunch();
}

TEST_F(FreeAgentTest, ClosingDuringTheLastFlipStillGivesTheHeroOnce) {
    ReachTheLastCard();
    game.Run("tap btnTurn; back; wait 1");
    EXPECT_EQ(Agent().CardsCount(), 1);
    ExpectTheSameAfterARelaunch();
}

TEST_F(FreeAgentTest, AHeroStillOwedIsGivenAtLogin) {
    for (int card = 0; card < FreeAgent::CARDS_COUNT; ++card) FreeAgent::Instance().Pickup();
    game.Settle();
    game.Run("relaunch; menu");
    EXPECT_EQ(Agent().CardsCount(), 1);
}

TEST_F(FreeAgentTest, TheNextCardComesAfterADayAndTheSeriesBreaksAfterTwo) {
    game.Run("tap UIStartAgentBtn; tap btnTurn; skip 1439m");
    EXPECT_FALSE(IsShown("btnTurn"));
    game.Run("skip 2m; see btnTurn; skip 1438m");
    EXPECT_EQ(FreeAgent::Instance().Count(), 1);
    game.Run("skip 2m; wait 0.1");
    EXPECT_EQ(FreeAgent::Instance().Count(), 0);
    EXPECT_TRUE(IsShown("MenuFreeAgent/cards/3")) << "all four cards are dealt again";
}

}  // namespace
