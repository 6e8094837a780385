// The short form of tools/soak.

#include <gtest/gtest.h>

#include "app/Game.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "engine/assets/TextTable.h"
#include "engine/ui/Text.h"
#include "playtest/Playtest.h"
#include "playtest/soak/Soak.h"

namespace {

class Soak : public testing::TestWithParam<const char*> {};

// The test has no checks of its own: a failure has to come out of Run while it works through the
// script.
TEST_P(Soak, BreaksNothingAndLosesNothing) {
    Playtest().Run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Touches, Soak,
                         testing::Values("soak 1500", "veteran; soak 2000; escape", "veteran; link slow; soak 1000",
                                         "veteran; link lossy; soak 1000"));

// The first event comes back after a match of the other one, so its widgets have to work a second
// time.
TEST(EventWidgets, OutliveAMatchOfAnotherKind) {
    Playtest().Run(
        "veteran; event sandcastle; until MenuGame; event lantern; until MenuGame; event sandcastle; until MenuGame");
}

class Damage : public testing::TestWithParam<const char*> {};

TEST_P(Damage, GivesANoticeOrAFallback) {
    Playtest game;
    game.Run("veteran");
    // All three rounds hit the same game, so the later ones also meet what the earlier ones left
    // behind.
    for (int i = 0; i < 3; ++i) game.Run(Format("damage {} 60", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Data, Damage, testing::Values("records", "heroes", "title", "catalog", "matches"));

TEST(Outage, TheLoginOffersToRetryAndPlayGoesOnWhenTheServerIsBack) {
    Playtest game;
    // The second popup proves that the retry failed as well. The half second lets the first one
    // go, so that it is not taken for the second.
    game.Run("veteran; link gone; relaunch; until FramePopup; tap btnOk; wait 0.5; until FramePopup");
    EXPECT_FALSE(Net::Instance().IsLoggedIn());
    game.Run("link sound; tap btnOk; menu; outage 300; soak 100");
}

TEST(Outage, InMidPlayHoldsTheWritesBehindTheRetryPopupAndSendsEachOnceWhenTheServerIsBack) {
    Playtest game;
    const BackendClient& backend = game.GetGame().GetPlatform().backend;
    game.Run(
        "veteran; hero Violet 0 200; tap btnSquad; tap FrameSquad/hand/0; link gone; tap btnUpgrade; until FramePopup");
    EXPECT_EQ(game.Find<Text>("FramePopup/caption").GetText(), Tr("Net.ConnectionFailed"));

    // Still gone: OK tries again, and asks again.
    const std::size_t tries = game.Network().Sent().size();
    game.Run("tap btnOk");
    // Checked first, since the wait below would otherwise end at once on the old hold.
    EXPECT_FALSE(backend.IsWriteHeld());
    game.Until([&] { return backend.IsWriteHeld(); }, "the repeats to end");
    game.Run("until FramePopup");
    EXPECT_GT(game.Network().Sent().size(), tries);

    // A second write, made while the first is held, so the comparison after the kill covers both.
    UserData::Instance().Grant(Currency::Type::GOLD, 100);
    game.Run("link sound; tap btnOk");
    game.Settle();
    EXPECT_EQ(game.TopScreen(), "FrameProfile");
    RelaunchAndCompare(game, Ending::KILL);
}

}  // namespace
