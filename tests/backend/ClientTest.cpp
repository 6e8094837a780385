/*
 * Drives a BackendClient against a test backend and checks how it orders, repeats, holds and fails
 * its calls. A request passes from the client through FaultyTransport, which logs it and may lose
 * or refuse it, then through Rewriter to the backend; its answer comes back the same way to a
 * handler run by a pump. A typical test sets a fault, queues calls, pumps until the client is idle
 * or holds a write, then heals the fault and compares what the handlers saw with the balance the
 * backend keeps.
 */
#include <gmock/gmock.h>

#include "Harness.h"
#include "platform/BackendClient.h"
#include "platform/FaultyTransport.h"
#include "platform/OpenTransport.h"
#include "support/FakeAnswers.h"

namespace {

using testing::ElementsAre;

FunctionRequest AddMedals(int count) {
    return {"AddUserCurrency", Json{{"currencyId", "MD"}, {"count", count}}.dump()};
}

/// The game's monotonic clock, one frame later at each pump.
struct Frames {
    explicit Frames(int perSecond = 60) : frame(TimeSpan::TICKS_PER_SECOND / perSecond) {}

    void Pump(BackendClient& client) { client.Pump(now += frame); }
    // Has no limit: a held write keeps the client from being idle, so a test that expects one must
    // call UntilHeld instead.
    void Settle(BackendClient& client, Transport& transport) {
        for (Pump(client); !client.IsIdle(); Pump(client)) transport.Wait(std::chrono::milliseconds(1));
    }
    // Stops after a minute of the game's clock, 3600 pumps at 60 frames a second. A failing ASSERT
    // returns from this helper alone, and the test that called it runs on.
    void UntilHeld(BackendClient& client) {
        const TimeSpan limit = now + TimeSpan::FromMinutes(1);
        while (now < limit && !client.IsWriteHeld()) Pump(client);
        ASSERT_TRUE(client.IsWriteHeld());
    }

    TimeSpan frame;
    TimeSpan now;
};

/// Passes requests on, and lets a test rewrite the answers.
struct Rewriter : Transport {
    explicit Rewriter(Transport& inner) : inner(inner) {}

    void Send(backend::Request request, OnAnswer onAnswer) override {
        // The rewrite is looked up when the answer arrives, so a test can change it for requests
        // already under way.
        inner.Send(std::move(request), [this, onAnswer](backend::Answer answer) {
            rewrite(answer);
            onAnswer(std::move(answer));
        });
    }
    void Pump() override { inner.Pump(); }
    void Wait(std::chrono::milliseconds limit) override { inner.Wait(limit); }

    Transport& inner;
    std::function<void(backend::Answer&)> rewrite = [](backend::Answer&) {};
};

// A new fixture is built for each test, with ann logged in and no medals. That login is already in
// the log of sent requests, so counts are taken by name, against an earlier count or after
// ForgetSent.
class Client : public testing::Test {
protected:
    Client() { LogIn(); }

    void LogIn() {
        client.LoginWithCustomId("ann", true, {});
        frames.Settle(client, faults);
    }

    // Asks the backend past the client and its faults, so it shows a write that was applied even
    // when its answer was lost.
    int Medals() { return backend.Login("ann").Balance("MD"); }

    BackendClient::OnFailure KeepError() {
        return [this](const BackendError& error) { errors.push_back(error); };
    }

    Frames frames;
    // The order matters: each link is built on the one above it, and the client is destroyed while
    // its transports are still alive.
    TestBackend backend;
    Rewriter rewriter{*backend.transport};
    FaultyTransport faults{rewriter};
    BackendClient client{faults};
    std::vector<BackendError> errors;
};

// Reads keep their place among the writes: the inventory asked for between two of them shows 1,
// not 11. A call made inside a handler waits for the next pump, so 111 comes one pump later.
TEST_F(Client, AnswersComeOnTheNextPumpInTheOrderAsked) {
    std::vector<int> seen;
    const auto note = [&seen](const FunctionResult& result) { seen.push_back(result.AsInt()); };
    client.ExecuteFunction(AddMedals(1), note);
    client.GetUserInventory([&](const Inventory& inventory) {
        seen.push_back(inventory.virtualCurrency.at("MD"));
        client.ExecuteFunction(AddMedals(100), note);
    });
    client.ExecuteFunction(AddMedals(10), note);
    EXPECT_TRUE(seen.empty());
    frames.Pump(client);
    EXPECT_THAT(seen, ElementsAre(1, 1, 11));
    frames.Pump(client);
    EXPECT_THAT(seen, ElementsAre(1, 1, 11, 111));
}

TEST_F(Client, ReadsOverlapAndWritesWaitTheirTurn) {
    // With answers three pumps late, the first pump sends the two reads alone, as a write waits
    // for what was asked before it. Four pumps later the first write is out but unanswered, so the
    // second is still waiting and the sends number three.
    faults.DelayAnswers(3);
    const std::size_t before = faults.Sent().size();
    client.GetTime({});
    client.GetUserData({});
    client.ExecuteFunction(AddMedals(1));
    client.ExecuteFunction(AddMedals(1));
    frames.Pump(client);
    EXPECT_EQ(faults.Sent().size(), before + 2);
    for (int pump = 0; pump < 4; ++pump) frames.Pump(client);
    EXPECT_EQ(faults.Sent().size(), before + 3);
}

TEST_F(Client, EveryDeltaIsAppliedOnceAndInOrderThroughLosses) {
    // Amounts of 1, 2, 3 give balances of 1, 3, 6, and all 500 of them 125250. Equal amounts would
    // hide a swap; here writes 2 and 3 exchanged would give 1, 4, 6.
    constexpr int WRITES = 500;
    faults.DropAtRandom(0.1, 7);
    std::vector<int> balances;
    for (int write = 0; write < WRITES; ++write) {
        client.ExecuteFunction(AddMedals(write + 1),
                               [&](const FunctionResult& result) { balances.push_back(result.AsInt()); });
    }
    frames.Settle(client, faults);
    ASSERT_EQ(std::ssize(balances), WRITES);
    for (int write = 1; write <= WRITES; ++write) ASSERT_EQ(balances[write - 1], write * (write + 1) / 2);
    EXPECT_EQ(Medals(), balances.back());
    // Proves that losses took place: without these repeats the checks above would say little about
    // them.
    EXPECT_GT(std::ssize(faults.Sent("AddUserCurrency")), WRITES + 50);
}

TEST_F(Client, AWriteThatFindsNoServiceIsHeldWithWhatFollowsUntilRetried) {
    std::vector<int> balances;
    const auto note = [&balances](const FunctionResult& result) { balances.push_back(result.AsInt()); };
    faults.DropRequests("AddUserCurrency");
    client.ExecuteFunction(AddMedals(1), note, KeepError());
    client.ExecuteFunction(AddMedals(10), note, KeepError());
    client.GetUserInventory(
        [&balances](const Inventory& inventory) { balances.push_back(-inventory.virtualCurrency.at("MD")); });
    frames.UntilHeld(client);
    // One send and six repeats, all of the first write; the second write and the read wait behind
    // it. The read is negated to stand out, so -11 in last place below shows that it kept its
    // turn.
    EXPECT_EQ(faults.Sent("AddUserCurrency").size(), 7u);
    EXPECT_FALSE(client.IsIdle());

    client.RetryHeldWrite();
    EXPECT_FALSE(client.IsWriteHeld());
    frames.UntilHeld(client);
    EXPECT_EQ(faults.Sent("AddUserCurrency").size(), 14u);

    // Back, but the first answer is lost: the repeat finds the receipt of the write.
    faults.Heal();
    faults.DropAnswers("AddUserCurrency", 1);
    client.RetryHeldWrite();
    frames.Settle(client, faults);
    EXPECT_THAT(balances, ElementsAre(1, 11, -11));
    EXPECT_EQ(Medals(), 11);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(client.IsWriteHeld());
}

// The player hears of an outage after ten seconds of the game's clock, however fast the frames come.
TEST_F(Client, TheRepeatsTakeTheSameTimeAndNumberAtAnyFrameRate) {
    constexpr double PATIENCE = 10;
    for (const int perSecond : {20, 144}) {
        SCOPED_TRACE(testing::Message() << perSecond << " frames a second");
        frames.frame = TimeSpan(TimeSpan::TICKS_PER_SECOND / perSecond);
        // A failure can only show at a pump, so three frames of lateness are allowed, 0.15 seconds
        // at 20 frames a second. The write's ten seconds begin when the read before it has failed,
        // hence the measure from readFailed below.
        const double lateness = 3.0 / perSecond;
        faults.ForgetSent();
        faults.DropRequests("");
        const TimeSpan start = frames.now;
        TimeSpan readFailed;
        client.GetTime({}, [&](const BackendError&) { readFailed = frames.now; });
        client.ExecuteFunction(AddMedals(1), {}, KeepError());
        frames.UntilHeld(client);
        const TimeSpan held = frames.now;
        EXPECT_GE((readFailed - start).TotalSeconds(), PATIENCE);
        EXPECT_LE((readFailed - start).TotalSeconds(), PATIENCE + lateness);
        EXPECT_GE((held - readFailed).TotalSeconds(), PATIENCE);
        EXPECT_LE((held - readFailed).TotalSeconds(), PATIENCE + lateness);
        EXPECT_EQ(faults.Sent("GetTime").size(), 7u);
        EXPECT_EQ(faults.Sent("AddUserCurrency").size(), 7u);

        faults.Heal();
        client.RetryHeldWrite();
        frames.Settle(client, faults);
    }
    EXPECT_EQ(Medals(), 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Client, AClockSetBackHoldsNoRepeatUp) {
    faults.DropRequests("GetTime");
    bool hasFailed = false;
    client.GetTime({}, [&](const BackendError&) { hasFailed = true; });
    frames.Pump(client);
    // The first send is already out when the clock jumps. A repeat due at a fixed time would now
    // be 216000 frames further off; the loop allows 660, or eleven seconds, just over the ten of
    // patience.
    frames.now -= TimeSpan::FromHours(1);
    for (int frame = 0; frame < 11 * 60 && !hasFailed; ++frame) frames.Pump(client);
    EXPECT_TRUE(hasFailed);
    EXPECT_EQ(faults.Sent("GetTime").size(), 7u);
}

TEST_F(Client, AnOutageOfTwoSecondsGoesUnnoticed) {
    faults.DropRequests("");
    client.GetTime({}, KeepError());
    client.ExecuteFunction(AddMedals(1), {}, KeepError());
    for (const TimeSpan end = frames.now + TimeSpan::FromSeconds(2); frames.now < end;) frames.Pump(client);
    EXPECT_FALSE(client.IsIdle());
    faults.Heal();
    frames.Settle(client, faults);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(client.IsWriteHeld());
    EXPECT_EQ(Medals(), 1);
}

// Before the first login there is no session to keep receipts by, and yet a login may safely be sent again.
TEST_F(Client, ALostLoginIsSentAgainAndFailsOnlyAfterItsRepeats) {
    faults.ForgetSent();
    faults.DropAnswers("LoginWithCustomID", 1);
    BackendClient fresh(faults);
    std::string playerId;
    fresh.LoginWithCustomId(
        "bea", true, [&](const LoginResult& result) { playerId = result.playFabId; }, KeepError());
    frames.Settle(fresh, faults);
    EXPECT_FALSE(playerId.empty());
    EXPECT_EQ(faults.Sent("LoginWithCustomID").size(), 2u);

    faults.DropRequests("LoginWithCustomID");
    BackendClient cutOff(faults);
    cutOff.LoginWithCustomId(
        "cy", true, [](const LoginResult&) { FAIL(); }, KeepError());
    EXPECT_TRUE(errors.empty());
    frames.Settle(cutOff, faults);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].httpCode, 0);
    // Two sends from the first client and seven from the second. A login out of repeats fails with
    // code 0, no answer having come, and is not held as other writes are.
    EXPECT_EQ(faults.Sent("LoginWithCustomID").size(), 9u);
    EXPECT_FALSE(cutOff.IsWriteHeld());
}

TEST_F(Client, AHeldWriteHasOneMoreTryWhenTheClientGoes) {
    {
        BackendClient leaving(faults);
        leaving.LoginWithCustomId("ann", true, {});
        frames.Settle(leaving, faults);
        faults.DropRequests("AddUserCurrency");
        leaving.ExecuteFunction(AddMedals(1), [](const FunctionResult&) { FAIL(); });
        frames.UntilHeld(leaving);
        // Healed before the closing brace, since the last try is made as the client is destroyed;
        // the write then counts, but its handler is not run.
        faults.Heal();
    }
    EXPECT_EQ(Medals(), 1);
}

TEST_F(Client, ALostWriteIsRepeatedOnlyToAServiceThatEchoesIds) {
    rewriter.rewrite = [](backend::Answer& answer) { answer.requestId.clear(); };
    // The fixture's login was answered with its id, so the client logs in again to meet a service
    // that echoes none. Its lost write is applied all the same: code 0 says that no answer came,
    // not that nothing happened.
    LogIn();
    faults.DropAnswers("AddUserCurrency");
    client.ExecuteFunction(AddMedals(1), {}, KeepError());
    frames.Settle(client, faults);
    EXPECT_EQ(faults.Sent("AddUserCurrency").size(), 1u);
    EXPECT_EQ(Medals(), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].httpCode, 0);
    EXPECT_FALSE(client.IsWriteHeld());
}

TEST_F(Client, AnExpiredSessionIsRenewedUnnoticed) {
    backend.clock.Advance(TimeSpan::FromHours(25));
    client.GetUserData({}, KeepError());
    client.GetTime({}, KeepError());
    client.ExecuteFunction(AddMedals(5), {}, KeepError());
    frames.Pump(client);
    EXPECT_TRUE(client.IsIdle());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Medals(), 5);

    // A session that the service refuses again once renewed says nothing of what the call did.
    faults.Refuse("", 401, FaultyTransport::ALWAYS);
    client.GetTime({}, KeepError());
    client.ExecuteFunction(AddMedals(1), {}, KeepError());
    frames.UntilHeld(client);
    // The one error is the read's. The write behind it is held instead, and raises the balance
    // from 5 to 6 once the faults are healed.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].httpCode, 401);
    faults.Heal();
    client.RetryHeldWrite();
    frames.Settle(client, faults);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(Medals(), 6);
}

TEST_F(Client, AnUnreadableAnswerFailsARead) {
    // Text that is no JSON, an error in place of a result, and arrays 99999 deep with matching
    // brackets, which could exhaust the stack of a parser that recurses at each level.
    const std::vector<std::string> bodies = {
        "<html>", R"({"data": {"Error": {"Message": "broke"}}})",
        R"({"data": {"FunctionResult": )" + std::string(99'999, '[') + std::string(99'999, ']') + "}}"};
    for (const std::string& body : bodies) {
        rewriter.rewrite = [&body](backend::Answer& answer) { answer.body = body; };
        client.ExecuteFunction(
            {"GetTowerJackpot"}, [](const FunctionResult&) { FAIL(); }, KeepError());
        frames.Settle(client, faults);
    }
    EXPECT_EQ(errors.size(), bodies.size());
}

// The queue reads a success to see that it is one, and hands that tree on; one too deep for its quick parser is read
// by the slower one, as deep as an answer may go, and either way the reader gets the same.
TEST_F(Client, AnAnswerIsReadTheSameAtAnyDepthThatIsAllowed) {
    // The two objects around the result count as well, so 62 arrays make 64 levels in all and 31
    // make 33.
    for (const int depth : {1, 31, 40, 62}) {
        const std::string nested = std::string(depth, '[') + "7" + std::string(depth, ']');
        rewriter.rewrite = [&nested](backend::Answer& answer) {
            answer.body = R"({"code":200,"status":"OK","data":{"FunctionResult":)" + nested + "}}";
        };
        std::string result;
        client.ExecuteFunction({"GetTowerJackpot"}, [&result](const FunctionResult& read) { result = read.json; });
        frames.Settle(client, faults);
        EXPECT_EQ(result, nested) << depth;
    }
}

TEST_F(Client, AWriteIsRepeatedUntilAnAnswerProvesItAppliedAndHeldMeanwhile) {
    // Counts on through all rounds, as the account is kept between them and each round may add
    // just one medal. If the second round is an applied one, its seven sends and the retry still
    // take the balance only from 1 to 2, and seen holds 2 and -2.
    int medals = 0;
    for (const FakeAnswer& fake : AnswersThatProveNothing()) {
        for (const bool isApplied : {false, true}) {
            SCOPED_TRACE(testing::Message() << fake.what << (isApplied ? ", applied" : ", never seen"));
            faults.ForgetSent();
            faults.AnswerWith("AddUserCurrency", {fake.status, fake.body, {}}, isApplied, FaultyTransport::ALWAYS);
            std::vector<int> seen;
            client.ExecuteFunction(
                AddMedals(1), [&seen](const FunctionResult& result) { seen.push_back(result.AsInt()); }, KeepError());
            client.GetUserInventory(
                [&seen](const Inventory& inventory) { seen.push_back(-inventory.virtualCurrency.at("MD")); });
            frames.UntilHeld(client);
            const std::vector<backend::Request> sent = faults.Sent("AddUserCurrency");
            ASSERT_EQ(sent.size(), 7u);
            EXPECT_TRUE(
                std::ranges::all_of(sent, [&](const auto& repeat) { return repeat.requestId == sent[0].requestId; }));
            EXPECT_TRUE(seen.empty());

            faults.Heal();
            client.RetryHeldWrite();
            frames.Settle(client, faults);
            ++medals;
            EXPECT_THAT(seen, ElementsAre(medals, -medals));
            EXPECT_EQ(Medals(), medals);
            EXPECT_TRUE(errors.empty());
        }
    }
}

TEST_F(Client, AWriteThatTheRulesRefuseFailsAtOnce) {
    // Unlike an answer that proves nothing, these statuses say that the write was not applied, so
    // it fails after one send and is not held; a hold would keep Settle from returning.
    for (const int status : {400, 404, 409}) {
        faults.ForgetSent();
        faults.Refuse("AddUserCurrency", status);
        client.ExecuteFunction(
            AddMedals(1), [](const FunctionResult&) { FAIL(); }, KeepError());
        frames.Settle(client, faults);
        EXPECT_EQ(faults.Sent("AddUserCurrency").size(), 1u);
    }
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_TRUE(std::ranges::all_of(errors, &BackendError::IsRefusal));
    EXPECT_EQ(Medals(), 0);
}

TEST_F(Client, TypedAnswersCarryTheCatalogAndTheInventory) {
    client.ExecuteFunction({"MigrateUserData"});
    client.ExecuteFunction({"AddItem", R"({"itemId": "fads", "count": 1})", true});
    // One below the price of 80, so it is refused, and the purchase queued after it goes ahead
    // regardless.
    client.PurchaseItem({"chest1_0", "Items 2", "CH", 79}, {}, KeepError());
    client.PurchaseItem({"chest1_0", "Items 2", "CH", 80}, {});
    std::map<std::string, CatalogItem> catalog;
    client.GetCatalogItems("Items 2", [&](const auto& items) {
        for (const CatalogItem& item : items) catalog[item.itemId] = item;
    });
    Inventory inventory;
    client.GetUserInventory([&](const Inventory& answer) { inventory = answer; });
    frames.Pump(client);

    EXPECT_EQ(catalog["gold1"].BundledAmount("GL"), 1000);
    EXPECT_FALSE(catalog["gold1"].container);
    const CatalogItem& chest = catalog["chest1_0"];
    EXPECT_TRUE(chest.HasTag("chest") && chest.container && !chest.bundle);
    EXPECT_EQ(chest.customData, R"({"goldMin":50})");
    ASSERT_EQ(inventory.items.size(), 2u);
    EXPECT_EQ(inventory.items[0].expiration, START_TIME.AddDays(7));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Report(), "PurchaseItem failed (400 WrongPrice): chest1_0 costs 80 CH");
}

TEST(ClientOnAThread, QuittingDrainsTheWritesToDiskAndRunsNoHandler) {
    const TestContent content;
    const TempDir data;
    const ManualClock clock(START_TIME);
    const BackendOptions options{.contentDir = content.path, .dataDir = data.path};
    {
        // The client is never pumped here, so the login and the twenty writes have to get through
        // as it is destroyed. The block closes before the folder is opened again, so the balance
        // below comes from what reached the disk.
        const auto transport = OpenTransport(options, clock);
        BackendClient client(*transport);
        client.LoginWithCustomId("ann", true, {});
        for (int write = 0; write < 20; ++write) {
            client.ExecuteFunction(AddMedals(1), [](const FunctionResult&) { FAIL(); });
        }
    }
    EXPECT_EQ(TestPlayer(*OpenTransport(options, clock), "ann").Balance("MD"), 20);
}

TEST(ClientOnAThread, AServiceWithoutItsContentFailsAPumpAndNotTheProcess) {
    const TempDir data;
    const ManualClock clock(START_TIME);
    const auto transport = OpenTransport({.contentDir = data.path / "nothing", .dataDir = data.path}, clock);
    const auto pumpUntilItThrows = [&] {
        // Any of these pumps may bring the error, so they are spread over a second or more; if
        // none throws, the loop ends and EXPECT_THROW fails.
        for (int pump = 0; pump < 1000; ++pump) {
            transport->Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    EXPECT_THROW(pumpUntilItThrows(), std::runtime_error);
}

}  // namespace
