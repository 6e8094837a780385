/*
 * Checks the look tab of the player's profile: choosing avatars, frames and flags, paying for a
 * new name, and unlocking items by goals. Choices and payments go through the screen, while goals
 * are set directly on the heroes and then picked up by a refresh. The payment tests delay or
 * refuse the backend's answers, then relaunch to see that the game and the stored state agree.
 */
#include "HeroesFixture.h"
#include "heroes/personalization/Personalization.h"

namespace {

class PersonalizationTest : public HeroesFixture {
protected:
    static Personalization& Look() { return Personalization::Instance(); }
    void OpenTab() { game.Run("tap playerIcon; tap tabLook"); }
    // The typed text is added to the current name, so a player called Ann would become AnnTwo.
    void TypeName() { game.Run("grant chips 5000; tap playerIcon; tap tabLook; tap changeNameField; type Two"); }
};

TEST_F(PersonalizationTest, AChosenLookLeavesOutWhatIsLockedAndSurvivesARelaunch) {
    game.Run("hero Violet 100 0; road 500; menu");
    OpenTab();
    EXPECT_EQ(game.Find("avatars/Violet").Parent()->Child(1).NodeId(), "3") << "unlocked avatars come first";
    // Numbers in a path go by position, so avatars/1 is the avatar with id 3. The gold frame is
    // tapped last but is locked at 500 of 2000, so silver must stay the chosen one.
    game.Run("tap avatars/1; tap tabFrames; tap frames/silver; tap chooseBtn; tap frames/gold");
    EXPECT_THAT(TextOf("itemDescription"), testing::EndsWith(" (500/2\u00a0000)"));
    game.Run("tap tabFlags; tap flags/foxes; tap chooseBtn");

    game.Settle();
    game.Run("relaunch; menu");
    EXPECT_EQ(Look().Avatar(), "3");
    EXPECT_EQ(Look().Frame(), "silver");
    EXPECT_EQ(Look().Flag(), "foxes");
}

TEST_F(PersonalizationTest, EveryItemHasItsTextsInBothLanguages) {
    OpenTab();
    for (const char* language : {"English", "Español"}) {
        game.Run(Format("language {}", language));
        for (const auto& [tab, grid] :
             {std::pair{"tabAvatars", "avatars"}, {"tabFrames", "frames"}, {"tabFlags", "flags"}}) {
            game.Tap(tab);
            for (Node* item : game.Find(grid).Children()) {
                item->SendClick();
                game.Step();
                // A name that still contains "_name" is taken for a text key with no translation.
                EXPECT_THAT(TextOf("itemName"), testing::Not(testing::HasSubstr("_name")));
            }
        }
    }
}

TEST_F(PersonalizationTest, ADoubleTapPaysForOneName) {
    TypeName();
    const std::string name = User().Name() + "Two";
    const int chipsLeft = User().Chips() - Look().ChangeNamePrice();
    // The delay keeps the first request unanswered while the second tap arrives.
    game.Network().DelayAnswers(60);
    game.Run("tap changeNameBtn; tap changeNameBtn");
    game.Settle();
    EXPECT_EQ(User().Chips(), chipsLeft);
    ExpectTheSameAfterARelaunch();
    EXPECT_EQ(User().Name(), name);
}

TEST_F(PersonalizationTest, ARefusedNameIsRepaidOnTopOfWhatWasGainedMeanwhile) {
    TypeName();
    const std::string name = User().Name();
    const int chips = User().Chips();
    game.Network().DelayAnswers(60);
    game.Network().Refuse("SubtractUserCurrency");
    game.Run("tap changeNameBtn; grant chips 7");
    // The price is given back by adding it. Restoring the balance from before the tap would lose
    // the 7 chips gained in between.
    EXPECT_EQ(User().Chips(), chips + 7);
    EXPECT_EQ(User().Name(), name);
    ExpectTheSameAfterARelaunch();
}

TEST_F(PersonalizationTest, EachGoalUnlocksAtItsThreshold) {
    Look().CheckGameRank(TierData::Rarity::S);
    GetHero("Lollipop").SetRealLevel(99);
    GetHero("Violet").SetRankOffset(1);
    Look().Refresh();
    EXPECT_THAT(Look().UnlockedItems(), testing::ElementsAre("start", "passive", "9"));

    Look().CheckGameRank(TierData::Rarity::S_PLUS);
    GetHero("Dash").SetRealLevel(1);
    GetHero("Smoothie").SetRankOffset(3);
    Look().Refresh();
    // ElementsAre checks the order too: newly unlocked items go behind the earlier ones.
    EXPECT_THAT(Look().UnlockedItems(), testing::ElementsAre("start", "passive", "9", "18", "7", "8", "11"));
}

}  // namespace
