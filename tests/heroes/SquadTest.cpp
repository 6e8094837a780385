/*
 * Tests the squad page, where heroes move between the hand and the deck, several sets each keep a
 * hand, and levels can be bought in bulk. Cards are read from the screen and compared with the
 * user's hand, so a change must reach both. A swap takes three taps: a card, btnSelect, then a
 * card on the other side.
 */
#include "HeroesFixture.h"
#include "heroes/ui/UICard.h"

namespace {

class SquadTest : public HeroesFixture {
protected:
    // Runs after the base fixture has reached the menu. The three starters fill the hand, so the
    // two heroes added here are in the deck.
    SquadTest() { game.Run("hero Ember 3 1; hero Bolt 5 200; tap btnSquad; wait 0.5"); }

    static std::string Hand() {
        std::string ids;
        // The ids keep the order of the hand, so heroes trading places count as a change too.
        for (const Hero* hero : User().Hand()) ids += hero->Id() + " ";
        return ids;
    }

    bool IsChoosing() const { return IsShown("addCard") || IsShown("removeCard"); }
    const HeroData* At(const std::string& path) const { return game.Find<UICard>(path).GetHeroData(); }
};

TEST_F(SquadTest, HeroesSwapFromEitherSideAndEachSetKeepsItsOwn) {
    const std::string firstSet = Hand();
    const HeroData* leaving = At("hand/0");
    const HeroData* joining = At("deck/0/1");
    game.Run("tap sets/1; tap sets/0; tap hand/0; tap btnSelect; tap deck/0/1");
    EXPECT_EQ(At("hand/0"), joining);
    EXPECT_EQ(At("deck/0/0"), leaving);

    game.Run("tap deck/0/0; tap btnSelect; tap hand/2");
    EXPECT_EQ(At("hand/2"), leaving);
    EXPECT_EQ(&User().Hand()[2]->Data(), leaving);
    const std::string changedSet = Hand();
    game.Run("tap sets/2; wait 2");
    // Set 2 was not touched, so it still holds the hand from before the swaps.
    EXPECT_EQ(Hand(), firstSet);
    EXPECT_EQ(TextOf("strengthValue"), std::to_string(User().Strength()));

    game.Run("tap btnMain; wait 0.5");
    ExpectTheSameAfterARelaunch();
    // The relaunch happened with set 2 on show, so set 0 is opened again to check its own hand.
    game.Run("tap btnSquad; tap sets/0");
    EXPECT_EQ(Hand(), changedSet);
}

TEST_F(SquadTest, AnyOtherTapCancelsASwap) {
    const std::string before = Hand();
    // Cards on the same side, the chosen card itself, a deck place that cannot join, and a bare
    // point on the screen.
    const std::pair<const char*, const char*> cases[] = {
        {"hand/0", "hand/1"},   {"hand/0", "hand/0"},   {"deck/0/0", "deck/0/1"},
        {"hand/0", "deck/0/3"}, {"hand/0", "1070 900"},
    };
    for (const auto& [chosen, next] : cases) {
        game.Run(Format("tap {}; tap btnSelect", chosen));
        EXPECT_TRUE(IsChoosing());
        game.Run(Format("tap {}", next));
        EXPECT_FALSE(IsChoosing()) << chosen << " then " << next;
        EXPECT_EQ(Hand(), before);
        EXPECT_EQ(game.TopScreen(), "MenuMain");
    }
}

TEST_F(SquadTest, TheMaxButtonBuysExactlyWhatItPreviews) {
    const Hero& bolt = GetHero("Bolt");
    // Either added hero may come first in the deck, so Bolt's card is looked up.
    const std::string card = At("deck/0/0") == &bolt.Data() ? "deck/0/0" : "deck/0/1";
    game.Run("tap btnMaxLevel");
    // The preview is read before buying, because the button is gone afterwards. From level 5 to 9
    // it would read "+4LV.".
    const std::string levels = TextOf(card + "/maxLevelValue");
    const int goldLeft = User().Gold() - std::stoi(TextOf(card + "/btnBuyLevels/price"));

    game.Tap(card + "/btnBuyLevels");
    EXPECT_EQ(levels, Format("+{}LV.", bolt.RealLevel() - 5));
    EXPECT_EQ(User().Gold(), goldLeft);
    EXPECT_FALSE(IsShown(card + "/btnBuyLevels"));
    ExpectTheSameAfterARelaunch();
}

}  // namespace
