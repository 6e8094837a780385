/*
 * Checks that what was done in the game is still there after a restart. The tests act by taps,
 * then RelaunchAndCompare ends the game in the way the parameter names, once by a clean quit and
 * once by a kill. Where a test asserts a difference before that, it makes sure that there is a
 * change to lose.
 */
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/UserData.h"
#include "heroes/chests/Chests.h"
#include "playtest/Inspect.h"
#include "playtest/Playtest.h"
#include "playtest/soak/Soak.h"

namespace {

/// Each change is written back at once, so a kill loses no more of it than a clean quit does.
class Relaunch : public testing::TestWithParam<Ending> {
protected:
    Relaunch() { game.Run("veteran"); }

    Playtest game;
};

TEST_P(Relaunch, WithTheProfileOpenKeepsItsUpgrades) {
    UserData& user = UserData::Instance();
    user.GrantKeys(user.FindHero("Violet")->Data().tier->rarity, 1);
    game.Run("hero Violet 0 200; tap btnSquad; tap FrameSquad/hand/0");
    // Taken after the key is granted, so that only the taps on the upgrade can make the
    // difference.
    const std::string before = StateJson();
    game.Run("tap btnUpgrade; wait 0.5; tap btnKey");
    ASSERT_NE(StateJson(), before);
    RelaunchAndCompare(game, GetParam());
}

TEST_P(Relaunch, OnTheSquadTabKeepsASwapAndTheChosenSet) {
    game.Run("tap btnSquad; tap FrameSquad/hand/0; tap btnSelect; wait 0.5");
    const std::string before = StateJson();
    game.Run("tap FrameSquad/deck/0/0");
    ASSERT_NE(StateJson(), before);
    game.Run("tap FrameSquad/sets/1");
    RelaunchAndCompare(game, GetParam());
    EXPECT_EQ(UserData::Instance().HandIdx(), 1);
}

TEST_P(Relaunch, WithTheBagOpenKeepsTheSettings) {
    const Settings& settings = UserData::Instance().settings;
    // A copy, whereas the reference above it follows the live settings as the taps change them.
    const Settings before = settings;
    game.Run("tap playerIcon; tap tabSettings; tap toggleAutoBattle; tap musicVolume");
    ASSERT_NE(settings.autoBattle, before.autoBattle);
    ASSERT_NE(settings.musicVolume, before.musicVolume);
    RelaunchAndCompare(game, GetParam());
}

TEST_P(Relaunch, RightAfterPayingForADoubleChestGrantsBoth) {
    // Sums over all heroes, so it does not matter who gets the chest's cards.
    const auto countCards = [] {
        int cards = 0;
        for (const Hero* hero : UserData::Instance().Heroes()) cards += hero->CardsCount();
        return cards;
    };
    const int expected =
        countCards() + 2 * Chests::Instance().GetData(*GameData::Instance().FindChest("Chest1")).cardsCount;
    // The link is slowed before the purchase, so that the ending can catch it still on its way.
    game.Run("tap btnShop; tap tabResources; tap chest0; link slow; tap UIShopChestInfo/btnBuy");
    RelaunchAndCompare(game, GetParam());
    EXPECT_EQ(countCards(), expected);
}

INSTANTIATE_TEST_SUITE_P(Ending, Relaunch, testing::Values(Ending::QUIT, Ending::KILL),
                         [](const auto& info) { return info.param == Ending::QUIT ? "Quit" : "Kill"; });

}  // namespace
