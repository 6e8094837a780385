// The short form of tools/soak.

#include <gtest/gtest.h>

#include "core/Net.h"
#include "playtest/Playtest.h"

namespace {

class Soak : public testing::TestWithParam<const char*> {};

TEST_P(Soak, BreaksNothingAndLosesNothing) {
    Playtest().Run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Touches, Soak,
                         testing::Values("soak 1500", "veteran; soak 2000; escape", "veteran; link slow; soak 1000",
                                         "veteran; link lossy; soak 1000"));

TEST(EventWidgets, OutliveAMatchOfAnotherKind) {
    Playtest().Run(
        "veteran; event sandcastle; until MenuGame; event lantern; until MenuGame; event sandcastle; until MenuGame");
}

class Damage : public testing::TestWithParam<const char*> {};

TEST_P(Damage, GivesANoticeOrAFallback) {
    Playtest game;
    game.Run("veteran");
    for (int i = 0; i < 3; ++i) game.Run(Format("damage {} 60", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Data, Damage, testing::Values("records", "heroes", "title", "catalog", "matches"));

TEST(Outage, TheLoginOffersToRetryAndPlayGoesOnWhenTheServerIsBack) {
    Playtest game;
    game.Run("veteran; link gone; relaunch; until FramePopup; tap btnOk; wait 0.5; until FramePopup");
    EXPECT_FALSE(Net::Instance().IsLoggedIn());
    game.Run("link sound; tap btnOk; menu; link gone; monkey 300; link sound; escape; relaunch; soak 100");
}

}  // namespace
