/*
 * Drives the free agent screen through scripted taps and clock skips, where one card a day is
 * turned and the fourth brings a hero. The screen is read through its nodes, while the count of
 * turned cards and the hero come from the singletons behind it. Tests that need the hero first
 * turn three cards over three days, then vary how the last one ends. A relaunch after settling
 * shows whether the result was stored.
 */
#include "HeroesFixture.h"
#include "heroes/freeagent/FreeAgent.h"

namespace {

class FreeAgentTest : public HeroesFixture {
protected:
    // Looked up anew on each call, so no reference is kept across the relaunches.
    static const Hero& Agent() { return *User().FindHero(FreeAgent::Instance().GetHero().Id()); }

    /// Which cards lie face up, each whole and at rest: 'U' up, 'D' down, '?' caught in between.
    std::string Sides() const {
        // A card that is scaled, still tweening, or showing both faces or neither gives '?', so an
        // exact match such as "UDDD" also proves that no flip is under way.
        std::string sides;
        for (int i = 0; i < FreeAgent::CARDS_COUNT; ++i) {
            const Node& card = game.Find(Format("MenuFreeAgent/cards/{}", i));
            const bool isUp = card.Find("front").ActiveSelf(), isDown = card.Find("back").ActiveSelf();
            const bool isWhole = card.Scale() == Vec2{1, 1} && !card.IsTweening();
            sides += !isWhole || isUp == isDown ? '?' : isUp ? 'U' : 'D';
        }
        return sides;
    }

    /// Turns a card on each of three days, and opens the screen on the fourth.
    void ReachTheLastCard() {
        for (int day = 0; day < 3; ++day) {
            game.Run("tap UIStartAgentBtn; tap btnTurn; wait 0.5");
            EXPECT_FALSE(IsShown("btnTurn"));
            // 25 hours is past the one-day wait but short of the two days after which the series
            // starts over.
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
    // The screen closes while the card is still turning. A count of 0 would mean the hero was
    // lost, and 2 that both the flip and the closing gave it.
    game.Run("tap btnTurn; back; wait 1");
    EXPECT_EQ(Agent().CardsCount(), 1);
    ExpectTheSameAfterARelaunch();
}

TEST_F(FreeAgentTest, ATurnedCardEndsFaceUpAndWholeHoweverItsTurnIsCutShort) {
    const struct {
        const char* afterTheTap;
        const char* comeBack;
    } cases[] = {
        {"wait 1", ""},
        {"wait 0.1; back; wait 0.05", "tap UIStartAgentBtn; wait 1"},
        {"wait 0.1; back; tap UIStartAgentBtn", "wait 1"},
        {"wait 0.1; kill", "menu; tap UIStartAgentBtn; wait 1"},
    };
    for (const auto& [afterTheTap, comeBack] : cases) {
        SCOPED_TRACE(afterTheTap);
        game.Run("tap UIStartAgentBtn; wait 0.5");
        EXPECT_EQ(Sides(), "DDDD");
        game.Run(Format("tap btnTurn; {}", afterTheTap));
        if (*comeBack) game.Run(comeBack);
        EXPECT_EQ(Sides(), "UDDD");
        // Three days break the series, so the next case starts from "DDDD" again.
        game.Run("back; skip 3d; relaunch; menu");
    }
}

TEST_F(FreeAgentTest, ATapOnACardFaceDownTurnsTheDaysCard) {
    // The tap lands on card 2, yet card 0 is the one that turns.
    game.Run("tap UIStartAgentBtn; wait 0.5; tap MenuFreeAgent/cards/2; wait 1");
    EXPECT_EQ(Sides(), "UDDD") << "the cards turn in their order";
    EXPECT_EQ(FreeAgent::Instance().Count(), 1);
    game.Run("tap MenuFreeAgent/cards/0; tap MenuFreeAgent/cards/3; wait 1");
    EXPECT_EQ(Sides(), "UDDD") << "one card a day";
    EXPECT_EQ(game.TopScreen(), "MenuFreeAgent");
}

TEST_F(FreeAgentTest, AHeroStillOwedIsGivenAtLogin) {
    // Pickup is called directly, with no screen to present the hero, so it is still owed when the
    // game relaunches.
    for (int card = 0; card < FreeAgent::CARDS_COUNT; ++card) FreeAgent::Instance().Pickup();
    game.Settle();
    game.Run("relaunch; menu");
    EXPECT_EQ(Agent().CardsCount(), 1);
}

TEST_F(FreeAgentTest, TheNextCardComesAfterADayAndTheSeriesBreaksAfterTwo) {
    // Minutes since the turn run 1439, 1441, 2879 and 2881, one to either side of one day (1440)
    // and of two days (2880).
    game.Run("tap UIStartAgentBtn; tap btnTurn; skip 1439m");
    EXPECT_FALSE(IsShown("btnTurn"));
    game.Run("skip 2m; see btnTurn; skip 1438m");
    EXPECT_EQ(FreeAgent::Instance().Count(), 1);
    game.Run("skip 2m; wait 0.1");
    EXPECT_EQ(FreeAgent::Instance().Count(), 0);
    EXPECT_EQ(Sides(), "DDDD") << "all four cards are dealt again";
}

}  // namespace
