/*
 * Takes heroes through levels, ranks, dialogs, scenes and strength on an account that has logged
 * in. Rich gives the player currency and raises one hero; a test then acts through UserData or the
 * hero itself and compares levels, balances or the requests sent. One test also logs in again to
 * see that the backend holds the same balances as the game.
 */
#include "core/AccountTest.h"
#include "core/GameData.h"
#include "story/dialogs/Dialog.h"

namespace {

using Rarity = TierData::Rarity;

class Heroes : public AccountTest {
protected:
    /// Raises a hero and makes the player rich, on the backend too.
    Hero& Rich(const std::string& id, int level, int cards) {
        User().Grant(Currency::Type::GOLD, 1'000'000);
        User().Grant(Currency::Type::CHIPS, 1000);
        // Cards are added to those already held, and a level of 0 leaves the level alone, which a
        // later test uses to hand out cards only.
        User().AddHero(&GetHero(id).Data(), level, cards, true);
        return GetHero(id);
    }
};

TEST_F(Heroes, UnknownSkinsFallBackOrAreSkipped) {
    Hero hero(*GameData::Instance().FindHero("Violet"), 140, "gone");
    EXPECT_TRUE(hero.Skin()->IsBase());
    hero.InitSaveData(R"({"skin":"gone"})");
    EXPECT_TRUE(hero.Skin()->IsBase());
    hero.InitSkins({"Violet_alt", "Violet_gone", "cups", "Violet_pass01"});
    EXPECT_EQ(hero.Level(), 120);
}

TEST_F(Heroes, ALevelCostsGoldAndCardsButAStageEndOnlyChips) {
    Hero& hero = Rich("Smoothie", 3, 100);
    const HeroData::Stage& stage = hero.Stage();
    // The expected balances are worked out while the hero is still at level 3. The first upgrade
    // pays the gold and cards, the second, from level 4 to 5, only the chips.
    const int gold = User().Gold() - stage.GetGoldPrice(3);
    const int chips = User().Chips() - stage.evolveChipsCount;
    const int cards = hero.CardsCount() - stage.GetCardsPrice(3);
    User().UpgradeHero(hero);
    ASSERT_TRUE(hero.WillEvolve());
    User().UpgradeHero(hero);
    EXPECT_EQ(hero.RealLevel(), 5);
    EXPECT_EQ(User().Gold(), gold);
    EXPECT_EQ(User().Chips(), chips);
    EXPECT_EQ(hero.CardsCount(), cards);
    EXPECT_NE(hero.FindDialog(2), nullptr);
}

TEST_F(Heroes, RanksRiseToSWhichShowsAsSPlusAtTheTop) {
    Hero& hero = Rich("Ember", 100, 1000);
    // Taken before the upgrade, after which Rank() gives another tier; the cost and the new level
    // are those of the rank left behind.
    const TierData& rankA = hero.Rank();
    User().UpgradeHero(hero);
    EXPECT_EQ(hero.Rank().rarity, Rarity::S);
    EXPECT_EQ(hero.RealLevel(), rankA.rankUpgradeLevel);
    EXPECT_EQ(hero.CardsCount(), 1000 - rankA.rankUpgradeCards);

    hero.SetRealLevel(100);
    EXPECT_EQ(hero.Rank().rarity, Rarity::S_PLUS);
    EXPECT_FALSE(hero.CanUpgradeRank());
}

TEST_F(Heroes, UpgradingToTheMaxStopsAtAnUnfinishedChatOrTheLastCard) {
    Hero& hero = Rich("Smoothie", 1, 500);
    User().UpgradeHeroMax(hero);
    // The stage ends at 4, and chat 1 is not finished, so the gold and cards left over do not
    // help.
    EXPECT_EQ(hero.RealLevel(), 4);

    Dialog& chat = *hero.FindDialog(1);
    // Ending the path with the id of the last request makes the chat count as finished.
    chat.path.push_back(chat.Data()->requests.back().id);
    ASSERT_TRUE(hero.CanEvolve());
    User().UpgradeHeroMax(hero);
    EXPECT_EQ(hero.RealLevel(), 24);

    Hero& poor = Rich("Bolt", 1, 0);
    // Exactly the cards for levels 1 and 2, so they run out at 3.
    User().AddHero(&poor.Data(), 0, poor.Stage().GetCardsPrice(1) + poor.Stage().GetCardsPrice(2), true);
    User().UpgradeHeroMax(poor);
    EXPECT_EQ(poor.RealLevel(), 3);

    // Looks the hero up by id at each call, so after the relaunch it reads the newly loaded one.
    const auto state = [] {
        return std::tuple(User().Gold(), User().Chips(), GetHero("Smoothie").CardsCount(), User().Strength());
    };
    const auto shown = state();
    LogInAgain();
    EXPECT_EQ(state(), shown);
}

TEST_F(Heroes, TheTenthUpgradeWithinTwelveHoursElevatesAccuracy) {
    Hero& hero = Rich("Smoothie", 25, 10'000);
    const auto upgrade = [&](int times) {
        while (times-- > 0) User().UpgradeHero(hero);
        return User().ElevatedAccuracyCount();
    };
    EXPECT_EQ(upgrade(9), 0);
    // Thirteen hours put the first nine upgrades outside the window, so the next nine count from
    // the start; the tenth gives 3, and an eleventh adds nothing to it.
    Skip(TimeSpan::FromHours(13));
    EXPECT_EQ(upgrade(9), 0);
    EXPECT_EQ(upgrade(1), 3);
    EXPECT_EQ(upgrade(1), 3);
}

TEST_F(Heroes, StrengthCountsTheHandAndEveryOwnedHero) {
    float expected = 0;
    for (const Hero* hero : User().Hand()) expected += hero->ElementBonus() + hero->CollectionBonus();
    EXPECT_EQ(User().Strength(), expected);

    const GameData& game = GameData::Instance();
    Hero& bonusHero = Rich(game.colorModifierBonusHero->Id(), 30, 0);
    // Outside the hand a hero counts with the collection bonus only.
    expected += bonusHero.CollectionBonus();
    EXPECT_EQ(User().Strength(), expected);

    // Has to come before the replacement, since Hand()[0] is the new hero afterwards. The hero
    // that leaves keeps its collection bonus in the sum, and the bonus hero in the hand multiplies
    // the whole.
    expected += bonusHero.ElementBonus() - User().Hand()[0]->ElementBonus();
    User().ReplaceHandCard(*User().Hand()[0], bonusHero);
    EXPECT_EQ(User().Strength(), RoundToInt(expected * game.colorModifierBonus));
}

TEST_F(Heroes, ASceneIsFoundByItsIdWhateverTheOrderOfUnlocking) {
    Hero& bolt = GetHero("Bolt");
    bolt.UnlockScene(2, false);
    // Scene 2 is the only one unlocked here, yet asking for 0 must not find it as the first in a
    // list. The flag keeps two sets of scenes apart, so 2 is not found in the other one.
    EXPECT_EQ(bolt.GetScene(0, false), nullptr);
    ASSERT_NE(bolt.GetScene(2, false), nullptr);
    EXPECT_EQ(bolt.GetScene(2, true), nullptr);
}

TEST_F(Heroes, TheLevelsDialogsAreSentAndThoseOfTheScenesOnceMoreAfterThem) {
    Hero& hero = Rich("Smoothie", 25, 0);
    const std::vector<DialogData>& scripts = DialogData::All(hero.Id());
    const auto sent = [this] {
        Settle();
        return std::ranges::count_if(Network().Sent("UpdateCharacterData"), [](const backend::Request& request) {
            return request.body.find("dialogs") != std::string::npos;
        });
    };
    // The record of the dialogs of these scripts, none of them begun.
    const auto having = [&](std::initializer_list<size_t> indices) {
        // Ids 2 and 3 would give {"dialogs": [{"id": 2, "path": []}, {"id": 3, "path": []}]};
        // doubled braces in Format stand for single ones.
        std::string list;
        for (const size_t index : indices) {
            list += Format(R"({}{{"id": {}, "path": []}})", list.empty() ? "" : ", ", scripts[index].id);
        }
        return Format(R"({{"dialogs": [{}]}})", list);
    };
    const std::tuple<std::string, int, long> cases[] = {
        {having({1, 2}), 25, 1},     // the first dialog
        {having({0, 1, 2}), 55, 1},  // the last level's
        {having({1, 2}), 55, 2},     // both
        {having({}), 5, 2},          // the first dialog and the first level's
    };
    for (const auto& [dialogs, level, sends] : cases) {
        hero.InitDialogsSaveData(dialogs);
        hero.SetRealLevel(level);
        // Counted after the hero is set up, so that requests sent by the setup are not taken for
        // those of CheckDialogs.
        const long before = sent();
        hero.CheckDialogs();
        EXPECT_EQ(sent() - before, sends) << dialogs << " at " << level;
        hero.CheckDialogs();
        EXPECT_EQ(sent() - before, sends) << "nothing is missing any more";
    }
}

}  // namespace
