// Reads beside writes on one file, and the answers that are made once.

#include <atomic>
#include <map>
#include <thread>

#include <gmock/gmock.h>

#include "Harness.h"
#include "backend/Operations.h"
#include "backend/content/Content.h"

namespace {

using Clock = std::chrono::steady_clock;

const Json ONE_MEDAL = {{"currencyId", "MD"}, {"count", 1}};

/// Calls each operation whose name promises to change nothing, expecting it to be served.
void CallEveryRead(TestBackend& backend) {
    TestPlayer ann = backend.NewPlayer("ann");
    const Json violet = ann.Call("/Client/GetAllUsersCharacters")["Characters"][0]["CharacterId"];
    const Json character = {{"CharacterId", violet}};
    // Every state that a read might be tempted to settle: a ghost, a board's score and a league seat, all from a round
    // and a day that have since ended.
    ann.Call("SendLog", Upload(MatchRecord("Ann"), 150));
    ann.Call("UpdateLeaderboard", {{"playerName", "Ann"}, {"cups", 30}});
    ann.Call("UpdateLeague", {{"score", 90}, {"name", "Ann"}});
    backend.clock.Advance(TimeSpan::FromDays(4));
    ann = backend.Login("ann");

    const std::map<std::string_view, Json> paramsOf = {
        {"GetTime", Json::object()},
        {"GetTitleData", Json::object()},
        {"GetAccountInfo", Json::object()},
        {"GetUserData", Json::object()},
        {"GetCatalogItems", {{"CatalogVersion", "Items 2"}}},
        {"GetUserInventory", Json::object()},
        {"GetAllUsersCharacters", Json::object()},
        {"GetCharacterData", character},
        {"GetCharacterInventory", character},
        {"IsPrereg", "an-id"},
        {"RequestLog2", {{"version", 9}, {"minStrength", 0}, {"maxStrength", 0}}},
        {"RequestEasyLog", {{"version", 9}, {"rating", 0}, {"strength", 200}}},
        {"RequestPvELog", {{"version", 9}, {"rating", 7}}},
        {"GetLeaderboard", Json::object()},
        {"GetPartyLeaderboard", Json::object()},
        {"GetTowerJackpot", Json::object()},
    };
    std::vector<std::string_view> reads;
    std::ranges::copy_if(backend::OperationNames(), std::back_inserter(reads), backend::OnlyReads);
    std::vector<std::string_view> listed;
    listed.reserve(paramsOf.size());
    for (const auto& [name, params] : paramsOf) listed.push_back(name);
    ASSERT_THAT(reads, testing::UnorderedElementsAreArray(listed)) << "each read needs its parameters here";

    for (const std::string_view name : reads) {
        const bool isClient = backend::FindClientOperation(name) || backend::FindClientConstant(name);
        const std::string called = isClient ? "/Client/" + std::string(name) : std::string(name);
        const backend::Answer answer = backend.served->Handle(ann.RequestFor(called, paramsOf.at(name)));
        EXPECT_EQ(answer.status, 200) << name << ": " << answer.body;
    }
}

/// A service on disk, which the test may call from any thread.
class Reads : public testing::Test {
protected:
    backend::Answer Ask(const TestPlayer& player, const std::string& name, const Json& params = Json::object()) {
        return backend.served->Handle(player.RequestFor(name, params));
    }

    int Medals(const TestPlayer& player) {
        const backend::Answer answer = Ask(player, "/Client/GetUserInventory");
        EXPECT_EQ(answer.status, 200) << answer.body;
        return Json::parse(answer.body)["data"]["VirtualCurrency"].value("MD", 0);
    }

    TempDir data;
    TestBackend backend{Link::HTTP, {.dataDir = data.path}};
};

TEST_F(Reads, EveryNameThatPromisesToChangeNothingIsServedByAConnectionThatCannotWrite) {
    // In memory, reads take their turns on the writer's own connection.
    TestBackend inMemory(Link::HTTP);
    for (TestBackend* tried : {&backend, &inMemory}) {
        SCOPED_TRACE(tried == &backend ? "on disk" : "in memory");
        CallEveryRead(*tried);
    }
}

TEST_F(Reads, AReadSeesEveryWriteThatWasAnsweredBeforeItBegan) {
    constexpr int WRITES = 200;
    constexpr int READERS = 6;
    const TestPlayer ann = backend.Login("ann");
    // A connection that has read once must still see what is written after.
    EXPECT_EQ(Medals(ann), 0);
    ASSERT_EQ(Ask(ann, "AddUserCurrency", ONE_MEDAL).status, 200);
    EXPECT_EQ(Medals(ann), 1);

    std::atomic<int> answered = 1;
    std::atomic<int> stale = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    {
        std::vector<std::jthread> readers;
        readers.reserve(READERS);
        for (int reader = 0; reader < READERS; ++reader) {
            readers.emplace_back([&](std::stop_token stop) {
                while (!stop.stop_requested() && Clock::now() < deadline) {
                    const int before = answered.load();
                    stale += Medals(ann) < before;
                }
            });
        }
        for (int write = 2; write <= WRITES && Clock::now() < deadline; ++write) {
            ASSERT_EQ(Ask(ann, "AddUserCurrency", ONE_MEDAL).status, 200);
            answered = write;
        }
    }
    EXPECT_EQ(answered, WRITES) << "the writes ran out of time";
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(Medals(ann), WRITES);
}

TEST_F(Reads, TheTitleDataIsMadeAgainWhenTheYearTurns) {
    const backend::Content content(backend.content.path);
    const auto titleData = [&] {
        const backend::Answer answer = Ask(backend.Login("ann"), "/Client/GetTitleData");
        EXPECT_EQ(answer.status, 200) << answer.body;
        return Json::parse(answer.body)["data"]["Data"];
    };
    const auto expected = [&] { return Json(content.TitleData(backend.clock.Now())); };

    backend.clock.Advance(DateTime(2025, 12, 31, 23) - backend.clock.Now());
    const Json lastOfTheYear = titleData();
    EXPECT_EQ(lastOfTheYear, expected());
    backend.clock.Advance(TimeSpan::FromHours(2));
    const Json firstOfTheNext = titleData();
    EXPECT_NE(firstOfTheNext, lastOfTheYear);
    EXPECT_EQ(firstOfTheNext, expected());
}

TEST_F(Reads, ConstantAnswersAreSharedAndStillCheckWhoAsksAndWhat) {
    const TestPlayer ann = backend.Login("ann");
    const TestPlayer bob = backend.Login("bob");
    const auto shared = [&](const TestPlayer& player, const std::string& name, const Json& params) {
        return backend.served->HandleShared(player.RequestFor(name, params));
    };
    const backend::SharedAnswer first = shared(ann, "/Client/GetTitleData", Json::object());
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(shared(bob, "/Client/GetTitleData", {{"Keys", {"trialsList"}}}).body, first.body);
    EXPECT_EQ(*first.body, Ask(ann, "/Client/GetTitleData").body);

    const Json ours = {{"CatalogVersion", "Items 2"}};
    EXPECT_EQ(shared(ann, "/Client/GetCatalogItems", ours).body,
              shared(bob, "/Client/GetCatalogItems", Json::object()).body);
    EXPECT_THAT(*shared(ann, "/Client/GetCatalogItems", {{"CatalogVersion", "Items 3"}}).body,
                testing::HasSubstr("CatalogNotFound"));
    TestPlayer stranger = ann;
    stranger.ticket = "not-a-ticket";
    EXPECT_EQ(shared(stranger, "/Client/GetTitleData", Json::object()).status, 401);
}

}  // namespace
