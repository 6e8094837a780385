/*
 * Tests the prize wheel in two ways: by tapping through its screen as a player does, and by
 * handing records straight to the Reward28Days singleton and reading its getters. The pool is a
 * list of prize numbers in which a repeated number means several copies, and a spin takes one copy
 * out. A screen test that wants its own pool sets it with Fill before opening the wheel, then
 * spins, collects and compares the balances with those read beforehand.
 */
#include <numeric>

#include "ShopFixture.h"
#include "engine/anim/SkeletonData.h"
#include "heroes/chests/Chests.h"
#include "shell/widgets/CurrencyLook.h"
#include "shop/wheel/ui/UI28DayRewardsSlot.h"

namespace {

using testing::ElementsAre;

// Prize numbers start at 1 while the rows on the screen start at 0, so this prize is the row
// rewardSlots/0.
constexpr int CHEST_PRIZE = 1;
constexpr int GOLD_PRIZE = 2;
constexpr int ROSA_PRIZE = 5;

class Wheel : public ShopFixture {
protected:
    /// Gives the wheel this pool, and a free spin.
    void Fill(std::vector<int> pool) {
        const DateTime now = UserData::Time();
        Reward28Days::Instance().Init(ToJson(Reward28DaysSaveData{0, true, 4, now, now.AddDays(28), std::move(pool)}));
    }

    // Needs the wheel open, with a spin that is free or can be paid for. It waits for the prize
    // itself, so the length of the spin does not matter.
    void SpinAndCollect() {
        game.Run("tap btnStart");
        game.Until([] { return UI::Instance().IsShowingPrize(); });
        CollectPrizes();
    }
};

TEST_F(Wheel, SpinsFreeThenForChipsThenFreeAgainAfterADay) {
    Reward28Days& wheel = Reward28Days::Instance();
    const int cards = CountCards();
    const int copies = wheel.GetItemCount(CHEST_PRIZE);
    // The back press comes right after the start, while the wheel is turning. The 500 chips are
    // for the second spin, as the first one is free.
    game.Run("grant chips 500; tap btn28DayRewards; wait 1; tap btnStart; back; wait 1");
    EXPECT_EQ(game.TopScreen(), "Frame28DayRewards") << "a spin cannot be left";
    game.UntilScreen("UIRewardPopup");
    CollectPrizes();
    EXPECT_EQ(CountCards(), cards + Chests::Instance().GetData(*wheel.GetRewardByIndex(CHEST_PRIZE).chest).cardsCount);
    EXPECT_EQ(TextOf("rewardSlots/0/count"), Format("{} left", copies - 1));

    // A paid spin must leave this time alone, or buying spins would push the next free one further
    // away.
    const DateTime freeAgain = wheel.PurgeTime();
    game.Run("see timerObject; see btnStart/chips");
    SpinAndCollect();
    EXPECT_EQ(wheel.SpinsCount(), 2);
    EXPECT_EQ(wheel.PurgeTime(), freeAgain);
    ExpectBalancesMatchTheBackend();

    game.Run("skip 23h; see timerObject; skip 1h; wait 0.1");
    EXPECT_TRUE(wheel.IsSpinAvailable());
    EXPECT_EQ(game.TryFind("btnStart/chips"), nullptr);
}

TEST_F(Wheel, QuittingDuringTheSpinKeepsThePrize) {
    const int gold = UserData::Instance().Gold();
    // With two copies of one prize the outcome is known whichever is drawn, and the single copy
    // left afterwards shows that the pool was saved together with the gold.
    Fill({GOLD_PRIZE, GOLD_PRIZE});
    game.Run("tap btn28DayRewards; wait 1; tap btnStart; wait 1");
    Relaunch();
    EXPECT_EQ(UserData::Instance().Gold(), gold + Reward28Days::Instance().GetRewardByIndex(GOLD_PRIZE).gold);
    EXPECT_THAT(Reward28Days::Instance().AvailableItems(), ElementsAre(GOLD_PRIZE));
}

TEST_F(Wheel, TheSkinWaitsForItsHeroAndADuplicateIsPaidInChips) {
    Fill({ROSA_PRIZE, ROSA_PRIZE});
    const int chips = UserData::Instance().Chips();
    game.Run("tap btn28DayRewards; wait 1; tap btnStart; until UIRewardPopup; wait 1");
    EXPECT_THAT(game.Run("tree"), testing::HasSubstr("A new skin for Rosa"));
    CollectPrizes();
    const Hero* rosa = UserData::Instance().FindHero("Rosa");
    const SkinData* skin = rosa->Data().FindSkin("alt");
    EXPECT_FALSE(rosa->IsAvailable());
    EXPECT_TRUE(rosa->HasSkin(skin));
    EXPECT_EQ(UserData::Instance().Chips(), chips);

    // A full day has to pass so that this spin is free too. Otherwise its price would come off the
    // chips and blur what the duplicate pays, a third of the skin's price.
    game.Run("skip 25h");
    SpinAndCollect();
    EXPECT_EQ(Count(rosa->Skins()), 2);
    EXPECT_EQ(UserData::Instance().Chips(), chips + skin->GetPrice(Currency::Type::CHIPS) / 3);
    EXPECT_EQ(game.TopScreen(), "MenuMain") << "the last prize closes the wheel";
}

TEST_F(Wheel, ThePriceRisesEveryDay) {
    Reward28Days& wheel = Reward28Days::Instance();
    wheel.InitTitleData(R"({"minPrice": 10, "maxPrice": 500})");
    // With 20.5 of 28 days left, 7 whole days have passed, giving 10 + 7 * 7 = 59; with 1.5 left
    // it is 10 + 26 * 7 = 192. The last day jumps to the maximum, which also holds after the end.
    // The half days keep the day count from tipping over while the test runs.
    for (const auto& [daysLeft, price] : {std::pair(27.5, 10), {20.5, 59}, {1.5, 192}, {0.5, 500}, {-3, 500}}) {
        wheel.Init(ToJson(Reward28DaysSaveData{1, false, 4, {}, UserData::Time().AddDays(daysLeft), {1, 1, 2}}));
        EXPECT_EQ(wheel.GetCurrentPrice(), price) << daysLeft;
    }
}

TEST_F(Wheel, TheSharesOfThePrizesLeftAddUpToAHundred) {
    Reward28Days& wheel = Reward28Days::Instance();
    // The wheel's own pool, and that pool after its first prize: rounded down, they add up to 96 and 95.
    const std::vector<int> copies = {6, 6, 4, 3, 1, 1, 4, 2, 1};
    std::vector<int> full;
    for (int prize = 1; prize <= Count(copies); ++prize) full.insert(full.end(), copies[prize - 1], prize);
    const std::vector<int> afterOne(full.begin() + 1, full.end());
    // The points lost by rounding down go to the largest remainders. In the pool of 27, prize 1
    // has 5 copies, or 18.52, and stays at 18, while the 14.81 of prize 3 becomes 15; plain
    // rounding would add up to 101. On a tie the earlier prize gains, hence 34, 33, 33.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases = {
        {{1, 1, 1, 2}, {75, 25}},
        {{1, 1, 2}, {67, 33}},
        {{1, 2, 3}, {34, 33, 33}},
        {{2, 2}, {0, 100}},
        {full, {21, 21, 14, 11, 4, 4, 14, 7, 4}},
        {afterOne, {18, 22, 15, 11, 4, 4, 15, 7, 4}},
    };
    for (const auto& [pool, shares] : cases) {
        wheel.Init(ToJson(Reward28DaysSaveData{1, false, 4, {}, UserData::Time().AddDays(9), pool}));
        std::vector<int> shown;
        for (int prize = 1; prize <= Count(shares); ++prize) shown.push_back(wheel.GetItemChance(prize));
        EXPECT_EQ(shown, shares) << Count(pool);
        EXPECT_EQ(std::accumulate(shown.begin(), shown.end(), 0), 100);
    }
}

TEST_F(Wheel, AnOldRecordLosesThePrizesThatItHadWon) {
    Reward28Days& wheel = Reward28Days::Instance();
    // These counts make the pool 1, 1, 2, 3, 4, 4, 5, out of which the old record then takes the 3
    // and one of the 4s.
    wheel.InitTitleData(R"({"catalogItemsCount": [2, 1, 1, 2, 1]})");
    wheel.Init(R"({"saveVersion": 2, "SpinsCount": 15})");
    EXPECT_THAT(wheel.AvailableItems(), ElementsAre(1, 1, 2, 4, 5));
    EXPECT_EQ(wheel.SpinsCount(), 0);
    EXPECT_THAT(Reward28DaysSaveData::Serialize(), testing::HasSubstr(R"("saveVersion":4)"));
}

TEST_F(Wheel, ReadsPrizesFromTheirBundles) {
    // The same items are read twice. Next to an amount of gold, the keys and the chest among them
    // do not count; on their own, ckey_a and card_a add to the same key, hence the 2, and chest3_2
    // stands for Chest3.
    const std::vector<std::string> items = {"ckey_a", "card_a", "ckey_c", "heropass_ticket", "chest3_2", "cups"};
    Reward28Days& wheel = Reward28Days::Instance();
    wheel.InitItems(
        {{.itemId = "kenshi1", .bundle = {{items, {{"GL", 500}}}}}, {.itemId = "kenshi2", .bundle = {{items, {}}}}});

    const WheelReward gold = wheel.GetRewardByIndex(1);
    EXPECT_EQ(std::tuple(gold.gold, gold.ckeys_a, gold.chest), std::tuple(500, 0, nullptr));
    const WheelReward mixed = wheel.GetRewardByIndex(2);
    EXPECT_EQ(std::tuple(mixed.ckeys_a, mixed.ckeys_b, mixed.ckeys_c, mixed.tickets), std::tuple(2, 0, 1, 1));
    EXPECT_EQ(mixed.chest, GameData::Instance().FindChest("Chest3"));
}

TEST_F(Wheel, RowsAndPocketsArePicturedByTheirOwnOrderOfKinds) {
    Reward28Days& wheel = Reward28Days::Instance();
    const auto prize = [](int n, std::vector<std::string> items, CurrencyAmounts currencies = {}) {
        return CatalogItem{.itemId = Format("kenshi{}", n), .bundle = {{std::move(items), std::move(currencies)}}};
    };
    CatalogItem skin = prize(5, {"Rosa_alt"});
    skin.tags = {"kenshi", "skin"};
    wheel.InitItems({prize(1, {"heropass_ticket", "heropass_ticket", "heropass_ticket"}), prize(2, {}, {{"GL", 500}}),
                     prize(3, {"chest3_2", "ckey_a"}),
                     prize(4, {"ckey_b", "ckey_b", "ckey_b", "ckey_b", "heropass_ticket"}), skin});
    Fill({1, 2, 3, 4, 5});
    game.Run("tap btn28DayRewards; wait 1");

    const std::string chest = GameData::Instance().FindChest("Chest3")->icon;
    const std::string tickets = CurrencyIcon(Currency::Type::TICKETS_HEROPASS);
    const std::string gold = CurrencyIcon(Currency::Type::GOLD);
    const std::string rosaAlt = GameData::Instance().FindHero("Rosa")->FindSkin("alt")->icon;
    ASSERT_NE(rosaAlt, GameData::Instance().FindHero("Rosa")->miniIcon) << "the pocket must show the skin that is won";
    struct Case {
        std::string name, rowIcon, pocketIcon;
    };
    // Prize 4 holds both keys and a ticket, and there the two part: the row pictures the ticket,
    // the pocket the keys. Three tickets still read x1, unlike the 500 gold. An empty pocket icon
    // marks the skin, which is checked further down.
    const std::vector<Case> cases = {{"x1", tickets, tickets},
                                     {"x500", gold, gold},
                                     {"x1", chest, chest},
                                     {"x1", tickets, CurrencyIcon(Currency::Type::KEYS_B)},
                                     {"x1", rosaAlt, ""}};
    // One pocket takes the prizes in turn, so Init must also replace what the prize before has
    // left in it.
    auto& pocket = game.Find<UI28DayRewardsItem>("Frame28DayRewards/strip/0");
    for (int n = 1; n <= Count(cases); ++n) {
        const Case& expected = cases[n - 1];
        const std::string row = Format("rewardSlots/{}/", n - 1);
        EXPECT_EQ(TextOf(row + "rewardName"), expected.name) << n;
        EXPECT_EQ(game.Find<Image>(row + "rewardIcon").SpriteAddress(), expected.rowIcon) << n;
        pocket.Init(wheel.GetRewardByIndex(n));
        if (expected.pocketIcon.empty()) continue;
        EXPECT_TRUE(pocket.Find("icon").ActiveSelf()) << n;
        EXPECT_EQ(pocket.Find<Image>("icon").SpriteAddress(), expected.pocketIcon) << n;
    }

    // The skin's pocket holds its wearer in it, who stands upright however far the wheel has turned.
    auto& skinPocket = game.Find<UI28DayRewardsItem>("Frame28DayRewards/strip/3");
    skinPocket.Init(wheel.GetRewardByIndex(ROSA_PRIZE));
    const Skeleton& figure = skinPocket.Find<Skeleton>("figure");
    EXPECT_FALSE(skinPocket.Find("icon").ActiveSelf());
    EXPECT_TRUE(figure.ActiveSelf());
    EXPECT_EQ(figure.Skin(), "alt");
    EXPECT_EQ(figure.Data()->address, GameData::Instance().FindHero("Rosa")->skeleton);
    Node& strip = game.Find("Frame28DayRewards/strip");
    for (const float wheelTurn : {0.0f, 123.0f, -700.0f}) {
        strip.SetRotation(wheelTurn);
        game.Run("wait 0.05");
        // The three angles add up to the figure's turn on the screen. std::remainder folds the sum
        // into -180 to 180, so 359.995 becomes -0.005 and counts as upright.
        const float upright = std::remainder(skinPocket.Rotation() + wheelTurn + figure.Rotation(), 360.0f);
        EXPECT_NEAR(upright, 0, 0.01f) << wheelTurn;
    }
}

}  // namespace
