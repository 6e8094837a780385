/*
 * Checks what becomes of a change when the server's answer to it is unclear or a refusal. The fake
 * network is told how to answer one kind of call, the change is made on the client, and a popup
 * shows how the answer was taken. Healing the network and logging in again then shows what the
 * server holds. A refused change is rolled back, whereas an unproven one is kept until it is
 * through.
 */
#include "core/AccountTest.h"
#include "engine/assets/TextTable.h"
#include "engine/run/Application.h"
#include "engine/ui/Text.h"
#include "support/FakeAnswers.h"

namespace {

class WritesThroughAFakeServer : public AccountTest {
protected:
    int ServerChips() {
        // The answer arrives in a callback that writes to this local, so Settle must run before it
        // is returned. If none came, -1 makes the comparison fail.
        int chips = -1;
        Backend().GetUserInventory([&](const Inventory& inventory) { chips = inventory.virtualCurrency.at("CH"); });
        Settle();
        return chips;
    }

    std::string Popup() { return Find<Text>("FramePopup/caption").GetText(); }
};

// Whatever became of the write, its repeats carry its id, so the server applies it once at most.
TEST_F(WritesThroughAFakeServer, AnAnswerThatProvesNothingHoldsTheWriteUntilItIsThrough) {
    for (const FakeAnswer& fake : AnswersThatProveNothing()) {
        for (const bool isApplied : {false, true}) {
            SCOPED_TRACE(testing::Message() << fake.what << (isApplied ? ", applied" : ", never seen"));
            // Read afresh on each pass, since every pass before it has left 7 more.
            const int chips = User().Chips();
            Network().AnswerWith("AddUserCurrency", {fake.status, fake.body, {}}, isApplied, FaultyTransport::ALWAYS);
            User().Grant(Currency::Type::CHIPS, 7);
            UntilScreen("FramePopup");
            EXPECT_EQ(Popup(), Tr("Net.ConnectionFailed"));
            EXPECT_EQ(User().Chips(), chips + 7);

            Network().Heal();
            PressOk();
            LogInAgain();
            EXPECT_EQ(User().Chips(), chips + 7);
            EXPECT_EQ(ServerChips(), chips + 7);
        }
    }
}

TEST_F(WritesThroughAFakeServer, ARecordAnsweredWithAFailureIsKept) {
    for (const int status : {500, 507}) {
        // A name of its own for each status keeps the second pass from succeeding on the name that
        // the first one stored.
        const std::string name = "Renamed" + std::to_string(status);
        Network().Refuse("UpdateUserData", status, FaultyTransport::ALWAYS);
        User().SetUserName(name);
        User().SaveCommon();
        UntilScreen("FramePopup");
        Network().Heal();
        PressOk();
        LogInAgain();
        EXPECT_EQ(User().Name(), name);
    }
}

TEST_F(WritesThroughAFakeServer, AWriteThatTheServerRefusesIsUndoneAndTold) {
    const int chips = User().Chips();
    Network().Refuse("AddUserCurrency", 400);
    User().Grant(Currency::Type::CHIPS, 7);
    Settle();
    UntilScreen("FramePopup");
    EXPECT_EQ(Popup(), Tr("Net.ChangeRefused"));
    EXPECT_EQ(User().Chips(), chips);
    // A 400 is final, so the write is sent once and not repeated.
    EXPECT_EQ(SentCount("AddUserCurrency"), 1u);
    PressOk();
    LogInAgain();
    EXPECT_EQ(User().Chips(), chips);
    EXPECT_EQ(ServerChips(), chips);
}

TEST(LoginWrites, ANicknameThatTheServerRefusesStopsTheLoginWithWhatToChange) {
    Playtest game({.nickname = std::string(250, 'N')});
    game.UntilScreen("FramePopup");
    // Gives a repeat or a further login step time to be sent before the calls are counted.
    game.Wait(1);
    EXPECT_EQ(game.Find<Text>("FramePopup/caption").GetText(), Tr("Net.NameRefused"));
    EXPECT_FALSE(Net::Instance().IsLoggedIn());
    EXPECT_EQ(game.Network().Sent("UpdateUserTitleDisplayName").size(), 1u);
    EXPECT_TRUE(game.Network().Sent("InitLeague").empty());
    game.Tap("FramePopup/btnOk");
    EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
