#include <filesystem>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "Harness.h"
#include "backend/Admission.h"
#include "backend/Reply.h"
#include "backend/player/LiveSessions.h"
#include "engine/base/Files.h"

namespace {

using backend::TokenKind;
using namespace std::chrono_literals;

TEST(LiveSessions, KnowsATokenOnlyForItsKindAndUntilItExpires) {
    backend::LiveSessions sessions;
    sessions.Add(backend::LiveSessions::DigestOf("ticket"), TokenKind::SESSION_TICKET, 100, 0);
    sessions.Add(backend::LiveSessions::DigestOf("entity"), TokenKind::ENTITY_TOKEN, 100, 0);
    EXPECT_TRUE(sessions.IsLive("ticket", TokenKind::SESSION_TICKET, 99));
    EXPECT_FALSE(sessions.IsLive("ticket", TokenKind::SESSION_TICKET, 100));
    EXPECT_FALSE(sessions.IsLive("ticket", TokenKind::ENTITY_TOKEN, 0));
    EXPECT_TRUE(sessions.IsLive("entity", TokenKind::ENTITY_TOKEN, 0));
    EXPECT_FALSE(sessions.IsLive("", TokenKind::SESSION_TICKET, 0));
    EXPECT_FALSE(sessions.IsLive("tickets", TokenKind::SESSION_TICKET, 0));
}

TEST(LiveSessions, LetsTheExpiredGoAsNewOnesCome) {
    backend::LiveSessions sessions;
    for (int session = 0; session < 5000; ++session) {
        // Each lives for 100 ticks, one tick after the one before.
        sessions.Add(backend::LiveSessions::DigestOf(std::to_string(session)), TokenKind::SESSION_TICKET, session + 100,
                     session);
    }
    EXPECT_LE(sessions.Size(), 1024 + 100);
    EXPECT_TRUE(sessions.IsLive("4999", TokenKind::SESSION_TICKET, 4999));
}

TEST(LiveSessions, ServiceKnowsTheSessionsOfLoginsAndThoseOnDiskWhenItStarts) {
    const TempDir data;
    const TestContent content;
    const ManualClock clock(START_TIME);
    const backend::ServiceOptions options{.contentDir = content.path, .dataDir = data.path};
    backend::Request known{"/Client/GetUserData", "{}"}, entity{backend::FUNCTION_PATH, "{}"};
    {
        backend::GameService service(options, clock);
        const backend::Answer login =
            service.Handle({backend::LOGIN_PATH, R"({"CustomId": "ann", "CreateAccount": true})"});
        const Json data = Json::parse(login.body).at("data");
        known.sessionTicket = data.at("SessionTicket");
        entity.entityToken = data.at("EntityToken").at("EntityToken");
        EXPECT_TRUE(service.IsSignedIn(known));
        EXPECT_TRUE(service.IsSignedIn(entity));
        EXPECT_FALSE(service.IsSignedIn({"/Client/GetUserData", "{}", "forged"}));
        // The entity token is what a cloud function is authenticated by.
        EXPECT_FALSE(service.IsSignedIn({backend::FUNCTION_PATH, "{}", known.sessionTicket}));
    }
    const backend::GameService again(options, clock);
    EXPECT_TRUE(again.IsSignedIn(known));
    EXPECT_TRUE(again.IsSignedIn(entity));
    ManualClock late(START_TIME.AddDays(1));
    const backend::GameService dayLater(options, late);
    EXPECT_FALSE(dayLater.IsSignedIn(known));
}

TEST(LoginRate, LetsABurstThroughAndThenAsManyASecondForEachAddress) {
    backend::LoginRate rate(20, 5);
    const auto start = backend::LoginRate::Clock::now();
    for (int login = 0; login < 20; ++login) EXPECT_FALSE(rate.Take("a", start)) << login;
    EXPECT_EQ(rate.Take("a", start), 1s);
    EXPECT_FALSE(rate.Take("b", start));
    EXPECT_FALSE(rate.Take("a", start + 200ms));
    EXPECT_TRUE(rate.Take("a", start + 300ms));
    EXPECT_FALSE(rate.Take("a", start + 500ms));
    // A bucket fills up again, but no further than the burst.
    for (int login = 0; login < 20; ++login) EXPECT_FALSE(rate.Take("a", start + 1h)) << login;
    EXPECT_TRUE(rate.Take("a", start + 1h));
}

TEST(BodyBudget, HoldsNoMoreThanItsTotalAndTakesSharesBackWhenTheyEnd) {
    backend::BodyBudget budget(100);
    std::optional<backend::BodyBudget::Share> first = budget.Take(60);
    ASSERT_TRUE(first);
    EXPECT_FALSE(budget.Take(41));
    {
        std::optional<backend::BodyBudget::Share> second = budget.Take(40);
        ASSERT_TRUE(second);
        EXPECT_EQ(budget.Held(), 100);
        backend::BodyBudget::Share moved = std::move(*second);
        second.reset();
        EXPECT_EQ(budget.Held(), 100);
    }
    EXPECT_EQ(budget.Held(), 60);
    first->Release();
    first->Release();
    EXPECT_EQ(budget.Held(), 0);
    EXPECT_EQ(budget.TakeReleased(), 100);
    EXPECT_EQ(budget.TakeReleased(), 0);
}

int OpenDescriptors() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {})) - 1;
}

TEST(Reply, AFileThatCannotBeOpenedForLackOfDescriptorsIsBusyNotMissing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The sanitizers check memory through a pipe, and take every descriptor's lack for bad memory";
#endif
    const TempDir root;
    WriteFileAtomically(root.path / "a.json", "{}");
    const std::filesystem::path canonical = std::filesystem::canonical(root.path);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit tight{static_cast<rlim_t>(OpenDescriptors() + 8), limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    std::vector<int> filler;  // Every number below the limit.
    for (int fd; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) filler.push_back(fd);
    std::optional<backend::Reply> busy = backend::ServeFile(canonical, "a.json");
    for (const int fd : filler) close(fd);
    setrlimit(RLIMIT_NOFILE, &limit);
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->status, 503);
    EXPECT_EQ(busy->retryAfter, 1);
    EXPECT_TRUE(backend::ServeFile(canonical, "a.json")->file.Get() >= 0);
    EXPECT_FALSE(backend::ServeFile(canonical, "b.json"));
}

TEST(GameService, CountsTheDescriptorsOfEveryReadConnection) {
    const TempDir data;
    const TestContent content;
    const ManualClock clock(START_TIME);
    const int before = OpenDescriptors();
    backend::GameService service({.contentDir = content.path, .dataDir = data.path}, clock);
    const Json login =
        Json::parse(service.Handle({backend::LOGIN_PATH, R"({"CustomId": "ann", "CreateAccount": true})"}).body)
            .at("data");
    const backend::Request read{"/Client/GetUserInventory", "{}", login.at("SessionTicket")};
    // Enough reads at once that every read connection is opened.
    std::vector<std::jthread> readers;
    for (unsigned reader = 0; reader < 4 * std::max(1U, std::thread::hardware_concurrency()); ++reader) {
        readers.emplace_back([&] {
            for (int call = 0; call < 50; ++call) EXPECT_EQ(service.Handle(read).status, 200);
        });
    }
    readers.clear();
    EXPECT_LE(OpenDescriptors() - before, static_cast<int>(service.MostDescriptors()));
    EXPECT_GE(service.MostDescriptors(), 2 * std::thread::hardware_concurrency());
}

}  // namespace
