#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/UserData.h"
#include "heroes/chests/Chests.h"
#include "playtest/Inspect.h"
#include "playtest/Playtest.h"
#include "playtest/soak/Soak.h"

namespace {

class Quit : public testing::Test {
protected:
    Quit() { game.Run("veteran"); }

    Playtest game;
};

TEST_F(Quit, WithTheProfileOpenKeepsItsUpgrades) {
    game.Run("hero Violet 0 200; tap btnSquad; tap FrameSquad/hand/0");
    const std::string before = StateJson();
    game.Run("tap btnUpgrade; wait 0.5");
    ASSERT_NE(StateJson(), before);
    RelaunchAndCompare(game);
}

TEST_F(Quit, OnTheSquadTabKeepsASwap) {
    game.Run("tap btnSquad; tap FrameSquad/hand/0; tap btnSelect; wait 0.5");
    const std::string before = StateJson();
    game.Run("tap FrameSquad/deck/0/0");
    ASSERT_NE(StateJson(), before);
    RelaunchAndCompare(game);
}

TEST_F(Quit, RightAfterPayingForADoubleChestGrantsBoth) {
    const auto countCards = [] {
        int cards = 0;
        for (const Hero* hero : UserData::Instance().Heroes()) cards += hero->CardsCount();
        return cards;
    };
    const int expected =
        countCards() + 2 * Chests::Instance().GetData(*GameData::Instance().FindChest("Chest1")).cardsCount;
    game.Run("tap btnShop; tap tabResources; tap chest0; link slow; tap UIShopChestInfo/btnBuy; relaunch; menu");
    EXPECT_EQ(countCards(), expected);
}

}  // namespace
