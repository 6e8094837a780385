/*
 * Tests chests from the roll of their contents to the screens that show them. Roll installs a
 * reward table and scripted random draws, then opens a chest, so the contents can be checked
 * exactly. The other tests mostly pass a reward or a chest to UI::ShowChestOpen, drive the menus
 * with typed commands and compare the overview or the player's state. Scripted draws are used up
 * in order, so a change in the order of a roll changes its result.
 */
#include "HeroesFixture.h"
#include "heroes/chests/Chest.h"
#include "heroes/chests/Chests.h"
#include "heroes/chests/ui/UIChestInfoArena.h"
#include "heroes/chests/ui/UIChestOverviewCard.h"
#include "shop/gifts/GiftData.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

class ChestTest : public HeroesFixture {
protected:
    static const ChestData& Kind() { return *GameData::Instance().FindChest("Chest1"); }

    // The table reaches the chest as the custom data of a catalogue item, the way it comes in the
    // game. The draws are scripted last, right before the roll that uses them.
    static ChestReward Roll(const std::string& table, const std::vector<float>& draws) {
        Chests::Instance().Init({CatalogItem{.itemId = "chest1_0", .customData = table}});
        Random::Script(draws);
        return Kind().Open();
    }

    // Amounts in the order of the cards. Inactive cards are skipped, as they are not part of this
    // reward.
    std::vector<std::string> OverviewAmounts() {
        game.Run("see overview");
        std::vector<std::string> amounts;
        for (UIChestOverviewCard* card : game.Find("overview").FindAll<UIChestOverviewCard>()) {
            if (card->ActiveInHierarchy()) amounts.push_back(card->Find<Text>("amount").GetText());
        }
        return amounts;
    }
};

TEST_F(ChestTest, TheRollDrawsInItsFixedOrder) {
    // A hero of the A tier has to be there for the A cards; without one they would turn into
    // common cards, as in the next test.
    game.Run("hero Ember 1 1; hero Bolt 1 1");
    const std::string table = R"({"goldMin":10,"goldMax":20,"chipsMin":1,"chipsMax":3,"cardsCount":8,
        "rareCardsCount":2,"legendaryCardsCount":1,"uniqueCardsMin":4,"uniqueCardsMax":5,
        "uniqueRareCardsMin":1,"uniqueRareCardsMax":2})";
    // Of the 8 cards, 2 B and 1 A are guaranteed, which leaves five to roll. 0.004 is still an A,
    // 0.005 already a B and 0.105 a C, so the totals are 2 A, 3 B and 3 C.
    const std::vector<float> draws = {
        1,      0,                        // gold, chips
        0.004f, 0.005f, 0.105f, 0.5f, 1,  // an A, a B and three C cards
        0,      0,                        // who gets the two A cards
        1,      0,      1,      0,        // two B heroes; the spare card; who they are
        0,      0,      0,      1,        // four heroes in all leaves one C hero; the spare cards; who
    };
    const ChestReward reward = Roll(table, draws);
    // A draw of 1 gives the upper end of a range and a draw of 0 the lower one.
    EXPECT_EQ(reward.gold, 20);
    EXPECT_EQ(reward.chips, 1);
    // Copied into a vector so that the order is compared too: the rarest tier comes first.
    const std::vector<std::pair<const HeroData*, int>> cards(reward.heroes.begin(), reward.heroes.end());
    EXPECT_THAT(cards, ElementsAre(Pair(Data("Ember"), 2), Pair(Data("Lollipop"), 2), Pair(Data("Violet"), 1),
                                   Pair(Data("Bolt"), 3)));
}

TEST_F(ChestTest, CardsOfATierThatThePlayerLacksBecomeCommon) {
    // More cards are guaranteed than cardsCount allows. All four are given, and none is rolled on
    // top.
    const ChestReward reward = Roll(R"({"cardsCount":1,"legendaryCardsCount":4,"uniqueCardsMax":3})", {});
    EXPECT_EQ(reward.heroes, (OrderedMap<const HeroData*, int>{{Data("Smoothie"), 4}}));
}

TEST_F(ChestTest, AChestIsGrantedAsItOpensAndTappedThroughToItsOverview) {
    const int gold = User().Gold();
    int closes = 0;
    UI::Instance().ShowChestOpen(*GameData::Instance().FindChest("Chest3"), [&] { ++closes; });
    // Read before any tap, so the gold is already the player's when the menu opens. Leaving early
    // cannot lose it.
    const int granted = User().Gold() - gold;
    EXPECT_GT(granted, 0);
    game.Run("wait 1; tap 540 900; back");

    game.Run("see card");
    // Runs down to zero inclusive: one tap for each remaining card and one for the card on show.
    for (int left = std::stoi(TextOf("remaining")); left >= 0; --left) game.TapAt({540, 900});
    EXPECT_TRUE(IsShown("overview"));
    EXPECT_EQ(OverviewAmounts()[1], Format("x{}", granted));
    game.Run("back; tap 540 900; until MenuMain");
    EXPECT_EQ(closes, 1);
    // Tapping through the cards has not granted the gold a second time.
    EXPECT_EQ(User().Gold(), gold + granted);
    ExpectTheSameAfterARelaunch();
}

TEST_F(ChestTest, TwoNewHeroesInARowAreBothPresentedAndThePrizesGoOn) {
    game.Run("hero Dune 0 2; hero Ember 0 3");
    UI::Instance().ShowChestOpen(Kind(), ChestReward{70, 0, {{Data("Dune"), 2}, {Data("Ember"), 3}}});

    game.Run("until MenuNewHero; see prompt; back; drag 800 400 200 400; wait 3");
    EXPECT_TRUE(IsShown("prompt")) << "neither the back key nor a swipe to the left opens the folder";
    game.Run("tap 540 900; see presentation; back");
    // From the first hero's presentation a swipe to the right leads to the second hero's prompt,
    // and another one opens that folder.
    game.Run("drag 200 400 800 400; see prompt; drag 200 400 800 400; see presentation");
    EXPECT_EQ(TextOf("UINewHeroName/realName"), "Name: Emeric Dunn");
    game.Run("language Español");
    EXPECT_EQ(TextOf("UINewHeroName/realName"), "Nombre: Emeric Dunn");
    game.Run("tap 540 900");
    EXPECT_TRUE(IsShown("MenuChestOpen/currency"));
    // The last prize shown comes first. The zero chips get no card.
    EXPECT_THAT(OverviewAmounts(), ElementsAre("x70", "x3", "x2"));
}

TEST_F(ChestTest, AHeroWhoseNameIsAWordIsNamedInThePlayersLanguage) {
    game.Run("language Español; hero Hex 1 0");
    // Without gold or chips the hero's card is the first one to appear.
    UI::Instance().ShowChestOpen(Kind(), ChestReward{0, 0, {{Data("Hex"), 2}}});
    game.Run("see card; wait 1");
    EXPECT_EQ(TextOf("MenuChestOpen/card/caption"), "No consta");
}

TEST_F(ChestTest, TheOverviewShowsEveryOneOfManyPrizesInReverse) {
    const auto& kinds = GameData::Instance().gifts;
    constexpr int PRIZES = 33;
    std::vector<const GiftData*> gifts;
    gifts.reserve(PRIZES);
    // The kinds repeat as often as it takes to reach 33 prizes.
    for (int i = 0; i < PRIZES; ++i) gifts.push_back(kinds[i % kinds.size()]);
    UI::Instance().ShowChestOpen(gifts, true);
    game.Run("see overview");

    const auto cards = game.Find("overview/large").Children<UIChestOverviewCard>();
    // Stops the test on a wrong count, since the loop below would index past the cards.
    ASSERT_EQ(cards.size(), gifts.size());
    for (int i = 0; i < PRIZES; ++i)
        EXPECT_EQ(cards[i]->Find<Image>("prize").SpriteAddress(), gifts[PRIZES - 1 - i]->icon);
}

TEST_F(ChestTest, AChestOfTheInventoryIsUnlockedAndThenGranted) {
    std::optional<std::string> instanceId;
    Net::Instance().RequestAddItem("chest1_0", 1, [&](const std::optional<std::string>& id) { instanceId = id; });
    // The id arrives through the callback, so the request has to finish before the chest can be
    // built from it.
    game.Settle();
    const int gold = User().Gold();
    UI::Instance().ShowChestOpen(Chest(Kind(), instanceId.value()));
    game.Run("see overview");
    EXPECT_GT(User().Gold(), gold);
    ExpectTheSameAfterARelaunch();
}

TEST_F(ChestTest, AChestThatTheBackendWillNotUnlockGivesNothing) {
    const std::string before = StateJson();
    bool isClosed = false;
    // No item with this id was added, so the unlock is refused. The close callback must still
    // come, or the caller would wait for ever.
    UI::Instance().ShowChestOpen(Chest(Kind(), "FFFF"), [&] { isClosed = true; });
    game.Until([&] { return isClosed; });
    EXPECT_EQ(StateJson(), before);
}

TEST_F(ChestTest, TheInfoPanelShowsTheArenasTableWithoutItsEmptyRows) {
    // Called only to install the table; the reward is not used. The table names no chips, so their
    // row has to stay hidden.
    Roll(R"({"goldMin":10,"goldMax":20,"cardsCount":8})", {});
    UI::Instance().Rect().Add<UIChestInfoArena>().Init(Kind());
    EXPECT_EQ(TextOf("UIChestInfoArena/gold/value"), "x10-20");
    EXPECT_EQ(TextOf("UIChestInfoArena/cards/value"), "x8");
    EXPECT_FALSE(IsShown("UIChestInfoArena/chips"));
}

}  // namespace
