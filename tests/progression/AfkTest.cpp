/*
 * Checks the store that fills while the player is away: whole hours add gold, cards and gifts up
 * to a limit, and a pickup moves them to the player. Some tests collect by taps in MenuAfk, others
 * call Pickup() or load a stored state through Init(). Cards and gifts are compared by their
 * totals, so it does not matter which hero or gift they went to.
 */
#include "progression/ProgressionTest.h"
#include "progression/afk/Afk.h"

namespace {

using IdleRewards = ProgressionTest;

int Sum(const auto& counts) {
    int total = 0;
    for (const auto& [key, count] : counts) total += count;
    return total;
}

int OwnedCards() {
    int total = 0;
    for (const Hero* hero : UserData::Instance().Heroes()) total += hero->CardsCount();
    return total;
}

TEST_F(IdleRewards, ANewPlayerCollectsAFullStoreOnceAndKeepsIt) {
    const int hours = Afk::Instance().MaxHours();
    // The expected totals are worked out before the collecting, from a full store at the hourly
    // rates.
    const int gold = User().Gold() + hours * Afk::Instance().GoldRate();
    const int cards = OwnedCards() + hours * Afk::Instance().CardsRate();
    const int gifts = Sum(User().Gifts()) + hours * Afk::Instance().GiftsRate();

    game.Run("tap btnAfk; until MenuAfk; wait 0.1");
    EXPECT_EQ(TextOf("MenuAfk/timer"), Tr("Afk.TimerFull"));
    game.Run("tap MenuAfk/btnCollect; until MenuMain; skip 59m; tap btnAfk; tap MenuAfk/btnCollect");
    EXPECT_EQ(game.TopScreen(), "MenuAfk") << "nothing can be collected within the hour";

    Relaunch();
    EXPECT_EQ(User().Gold(), gold);
    EXPECT_EQ(OwnedCards(), cards);
    EXPECT_EQ(Sum(User().Gifts()), gifts);
    EXPECT_EQ(Afk::Instance().Gold(), 0);
}

TEST_F(IdleRewards, HoursAwayCountOnceEachUpToTheLimit) {
    // A new player's store starts full, so it is emptied first.
    Afk::Instance().Pickup();
    const int rate = Afk::Instance().GoldRate();
    game.Run("skip 150m");
    Relaunch();
    // 150 minutes hold two whole hours; the half hour left over does not count yet.
    EXPECT_EQ(Afk::Instance().Gold(), 2 * rate);

    ComeBackTo("MenuAfk", TimeSpan::FromHours(20));
    EXPECT_EQ(Afk::Instance().Gold(), Afk::Instance().MaxHours() * rate);
}

TEST_F(IdleRewards, APickupIncludesAnHourThatIsDueButNotYetCounted) {
    Afk& afk = Afk::Instance();
    afk.Pickup();
    // The first skip credits one hour. The second brings the total to 130 minutes, so another hour
    // is due, though Gold() still shows one.
    game.Run("skip 110m; skip 20m");
    ASSERT_EQ(afk.Gold(), afk.GoldRate());

    const int gold = User().Gold();
    afk.Pickup();
    EXPECT_EQ(User().Gold(), gold + 2 * afk.GoldRate());
}

TEST_F(IdleRewards, ScenesRaiseTheRatesAndTheScreenSaysSo) {
    Afk& afk = Afk::Instance();
    afk.InitTitleData(R"({"maxHours": 8, "cards": 10, "gold": 105, "sceneRatio": 0.02})");
    afk.Pickup();
    // Seven scenes, four for the first hero and three for the second, give 7 * 0.02 = 14%. Gold
    // becomes 105 * 1.14 = 119.7 and cards 10 * 1.14 = 11.4, both rounded down.
    for (int scene = 0; scene < 7; ++scene) User().Heroes()[scene / 4]->Scenes().emplace_back(scene % 4);

    game.Run("skip 61m; tap btnAfk; until MenuAfk");
    EXPECT_EQ(TextOf("bonusValue"), "+14%");
    EXPECT_EQ(TextOf("goldRate/value"), "+119/h");
    EXPECT_EQ(afk.Gold(), 119);
    EXPECT_EQ(Sum(afk.Heroes()), 11);
}

TEST_F(IdleRewards, StoredThingsThatNoLongerExistAreSkipped) {
    AfkSaveData stored;
    // With the check time set to now, no hours are added, so the one gift that still exists is the
    // whole gain.
    stored.checkTime = UserData::Time();
    stored.heroes = {{"Retired", 3}};
    stored.gifts = {{"gift_retired", 2}, {"gift_1", 1}};
    Afk::Instance().Init(ToJson(stored));
    const int gifts = Sum(User().Gifts());

    game.Run("tap btnAfk; tap MenuAfk/btnCollect; until MenuMain");
    EXPECT_EQ(Sum(User().Gifts()), gifts + 1);
}

TEST_F(IdleRewards, AHeroOrAGiftIsListedEvenWithNoneStored) {
    AfkSaveData stored;
    stored.checkTime = stored.pickupTime = UserData::Time();
    stored.heroes = {{"Violet", 0}};
    stored.gifts = {{"gift_1", 0}};
    Afk::Instance().Init(ToJson(stored));

    game.Run("tap btnAfk; until MenuAfk");
    std::vector<std::string> captions;
    for (const Node* row : game.Find("MenuAfk/rewards").Children())
        captions.push_back(row->Find<Text>("count").GetText());
    // A hero or gift keeps its row at a count of zero, while the currencies at zero have none.
    EXPECT_THAT(captions, testing::ElementsAre("x0", "x0")) << "no gold, chips or nanofiber row";
}

}  // namespace
