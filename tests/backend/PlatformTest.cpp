#include <gmock/gmock.h>

#include "Harness.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "platform/Platform.h"

namespace {

namespace fs = std::filesystem;

TEST(StoreAccount, IsMadeOnceKeptPrivateAndNeverReplaced) {
    const TempDir data;
    const StoreAccount account = StoreAccount::LoadOrCreate(data.path / "a");
    EXPECT_EQ(StoreAccount::LoadOrCreate(data.path / "a").userId, account.userId);
    EXPECT_NE(StoreAccount::LoadOrCreate(data.path / "b").userId, account.userId);
    const fs::path file = data.path / "a/account.json";
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    WriteFileAtomically(file, "{\"userId\": ");
    EXPECT_THROW(StoreAccount::LoadOrCreate(data.path / "a"), std::runtime_error);
    EXPECT_EQ(ReadFile(file), "{\"userId\": ");
}

TEST(Platform, SignsInOnALaterFrameAndNeverLogsTheUserId) {
    const Log::Capture log;
    const TestBackend backend;
    Platform platform(*backend.transport, {"secret-id", "Runner"});
    platform.store.Initialize();
    std::string nickname;
    platform.store.RequestProfile([&](const StoreProfile& profile) { nickname = profile.people.at(0).nickname; });
    EXPECT_FALSE(platform.store.UserId());
    EXPECT_EQ(nickname, "");
    platform.Pump(START_TIME, {});
    EXPECT_EQ(nickname, "Runner");

    platform.analytics.SetLogging(true);
    platform.analytics.Init(std::string(32, 'a'));
    platform.analytics.SetUserId(platform.store.UserId().value());
    platform.backend.LoginWithCustomId("secret-id", false, {});
    platform.Pump(START_TIME, {});
    EXPECT_TRUE(log.Contains("Analytics") && log.Contains("AccountNotFound"));
    EXPECT_FALSE(log.Contains("secret-id"));
}

TEST(NotificationCenter, ShowsEachOnceWhenDueUnlessCancelled) {
    std::vector<std::string> shown;
    NotificationCenter center([&shown](const Notification& notification) { shown.push_back(notification.title); });
    center.RegisterChannel({"default"});
    center.RequestPermission();
    center.Send({"later", "", START_TIME.AddHours(2)}, "default");
    center.Send({"soon", "", START_TIME.AddHours(1)}, "default");
    center.Send({"unregistered", "", START_TIME}, "other");
    center.Cancel(center.Send({"cancelled", "", START_TIME}, "default"));
    center.Pump(START_TIME);
    EXPECT_TRUE(shown.empty());
    center.Pump(START_TIME.AddHours(1));
    center.Pump(START_TIME.AddHours(3));
    EXPECT_THAT(shown, testing::ElementsAre("soon", "later"));
}

}  // namespace
