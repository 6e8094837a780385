/*
 * Tests the hero profile, where gold and cards buy levels, chips pay for an evolve, and keys turn
 * into cards. A test sets up the hero by script, opens the profile through the UI singleton and
 * taps its buttons, then compares the hero, the balances and the requests sent. Most finish with a
 * relaunch, which shows up any cost or level that the game and the backend count differently.
 */
#include "HeroesFixture.h"

namespace {

class ProfileTest : public HeroesFixture {
protected:
    Hero& Open(int level, int cards, bool canGoToAlbum = true) {
        game.Run(Format("grant gold 20000; hero Smoothie {} {}", level, cards));
        // Passing false for canGoToAlbum opens a profile that cannot lead on to the chats.
        UI::Instance().ShowHeroProfile(*Data("Smoothie"), canGoToAlbum);
        return GetHero("Smoothie");
    }
};

TEST_F(ProfileTest, ATapBuysOneLevelAndAHoldRepeatsAndEachIsSentAtOnce) {
    const Hero& hero = Open(5, 200);
    game.Run("tap btnStep");
    EXPECT_EQ(hero.RealLevel(), 6);
    EXPECT_EQ(SentCount("UpgradeHero"), 1);
    // The tap took level 5 to 6 and the hold buys five more, so level 11 goes with six requests in
    // total.
    game.Run("hold btnStep 1.1; wait 1");
    EXPECT_EQ(hero.RealLevel(), 11);
    EXPECT_EQ(TextOf("FrameProfile/level"), "LV. 11");
    EXPECT_EQ(SentCount("UpgradeHero"), 6);

    // Leaving the profile and opening it again from the squad must not send the upgrades a second
    // time.
    game.Run("back; tap btnSquad; tap hand/0; back; tap btnMain; wait 1");
    EXPECT_EQ(SentCount("UpgradeHero"), 6);
    ExpectTheSameAfterARelaunch();
}

TEST_F(ProfileTest, AHoldStopsBeforeAnEvolveWhichTakesItsChatATapAndChips) {
    Hero& hero = Open(2, 200, false);
    // The step from 4 to 5 is an evolve, so the hold stops at 4 although cards and gold are left.
    game.Run("hold btnStep 2");
    EXPECT_EQ(hero.RealLevel(), 4);
    game.Run("tap btnStep; wait 1");
    EXPECT_EQ(game.TopScreen(), "FrameProfile") << "a locked evolve must not leave a profile that has no way to chats";

    FinishChat(hero, 1);
    game.Run("hold btnStep 1");
    EXPECT_EQ(hero.RealLevel(), 4);
    // The price is read before the tap, while the hero is still at the stage that the evolve
    // leaves.
    const int chipsLeft = User().Chips() - hero.Stage().evolveChipsCount;
    const int gold = User().Gold();
    game.Run("tap btnStep; back");
    EXPECT_EQ(hero.RealLevel(), 5);
    EXPECT_EQ(User().Chips(), chipsLeft);
    EXPECT_EQ(User().Gold(), gold);
    ExpectTheSameAfterARelaunch();
}

TEST_F(ProfileTest, ALockedEvolveLeadsToTheChat) {
    const Hero& hero = Open(4, 200);
    game.Run("tap btnStep; wait 1");
    EXPECT_FALSE(IsShown("FrameProfile"));
    EXPECT_EQ(hero.RealLevel(), 4);
}

TEST_F(ProfileTest, ARankUpAsksFirst) {
    const Hero& hero = Open(100, Data("Smoothie")->tier->rankUpgradeCards);
    game.Run("tap btnStep; tap btnNo; wait 0.5");
    EXPECT_EQ(hero.RankOffset(), 0);
    // A hold also only opens the question; the rank changes on btnYes.
    game.Run("hold btnStep 1; tap btnYes; wait 0.5; back");
    EXPECT_EQ(hero.Rank().rarity, TierData::Rarity::B);
    EXPECT_EQ(hero.RealLevel(), Data("Smoothie")->tier->rankUpgradeLevel);
    ExpectTheSameAfterARelaunch();
}

TEST_F(ProfileTest, KeysTurnIntoCardsUntilNoneIsLeft) {
    User().GrantKeys(TierData::Rarity::C, 2);
    const Hero& hero = Open(1, 0);
    const int cardsAfter = hero.CardsCount() + User().CKeys()[TierData::Rarity::C];
    // Two keys are granted and three taps made, so the last tap finds no key and must add no card.
    game.Run("tap btnKey; tap btnKey; tap btnKey; back");
    EXPECT_EQ(hero.CardsCount(), cardsAfter);
    ExpectTheSameAfterARelaunch();
}

TEST_F(ProfileTest, GoldBoughtDuringTheVisitIsNotChargedAgain) {
    game.Run("grant chips 2000; hero Smoothie 5 200");
    // The gold is taken from both the backend and the local balance, so that the two agree before
    // the visit.
    Net::Instance().RequestSubtractCurrency(Currency::Type::GOLD, User().Gold());
    User().SetGold(0);
    UI::Instance().ShowHeroProfile(*Data("Smoothie"), true);

    game.Run("tap btnStep; until UIPopupResources; tap UIShopGold; tap UIShopCurrencyInfo/btnBuy");
    game.Settle();
    game.Wait(1);
    while (game.TopScreen() != "FrameProfile") UI::Instance().PopMenu();
    game.Run("tap btnStep; back");
    EXPECT_EQ(GetHero("Smoothie").RealLevel(), 6);
    ExpectTheSameAfterARelaunch();
}

TEST_F(ProfileTest, EveryHeroHasAProfileInBothLanguagesAndLookingSendsNothing) {
    // SentCount settles first, so requests still under way are not blamed on the profiles.
    const int sentBefore = SentCount("");
    for (const char* language : {"English", "Español"}) {
        game.Run(Format("language {}", language));
        for (const Hero* hero : User().Heroes()) {
            UI::Instance().ShowHeroProfile(hero->Data(), true);
            game.Run("tap tabDossier; tap tabSkins");
            EXPECT_EQ(IsShown("btnStep"), hero->IsAvailable());
            game.Back();
        }
    }
    EXPECT_EQ(SentCount(""), sentBefore);
}

}  // namespace
