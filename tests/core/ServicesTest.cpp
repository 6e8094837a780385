/*
 * Checks music, reminders and the upload of match records through a running game. The first two
 * tests use the logged-in account; the last two start a Playtest on a folder of their own, because
 * files must lie there before the game looks for them, and delete it at the end.
 */
#include <unistd.h>

#include "core/AccountTest.h"
#include "core/services/PushNotifications.h"
#include "core/services/SfxPlayer.h"
#include "engine/base/Files.h"
#include "match/record/GameLog.h"
#include "match/record/Logger.h"
#include "progression/afk/Afk.h"
#include "seasonpass/notebook/Notebook.h"
#include "shop/Shop.h"

namespace {

using Services = AccountTest;

TEST_F(Services, OnlyTheMainMusicResumesWhereItWasLeft) {
    SfxPlayer& sfx = SfxPlayer::Instance();
    sfx.SetMusicMain("music/menu0");
    sfx.PlayMusicMain();
    Wait(3);
    const float left = sfx.MusicSource().Position();
    sfx.PlayMusic("music/match0");
    Wait(1);
    // Asking for the track that is already playing must not start it over, hence 1 second in.
    sfx.PlayMusic("music/match0");
    EXPECT_NEAR(sfx.MusicSource().Position(), 1, 0.1);
    sfx.PlayMusicMain();
    EXPECT_NEAR(sfx.MusicSource().Position(), left, 0.01);
    // The match track begins at 0 again, although it was left after a second.
    sfx.PlayMusic("music/match0");
    EXPECT_EQ(sfx.MusicSource().Position(), 0);
}

TEST_F(Services, OneReminderOfEachKindFollowsItsTime) {
    const auto fireTimes = [this] {
        std::vector<DateTime> times;
        for (const auto& [number, reminder] : GetGame().GetPlatform().notifications.Scheduled())
            times.push_back(reminder.fireTime);
        return times;
    };
    PushNotifications::Instance().ResheduleNotifications();
    // The second call must replace the reminders of the first: three are expected, not six.
    PushNotifications::Instance().ResheduleNotifications();
    EXPECT_THAT(fireTimes(), testing::ElementsAre(Shop::Instance().PurgeTime(), Notebook::Instance().PurgeTime(),
                                                  UserData::Time().AddHours(Afk::Instance().MaxHours())));

    // Two days put the old times in the past. The test does not reschedule by hand, so the game
    // has to do it.
    Skip(TimeSpan::FromDays(2));
    EXPECT_THAT(fireTimes(), testing::AllOf(testing::SizeIs(3), testing::Contains(Shop::Instance().PurgeTime()),
                                            testing::Each(testing::Gt(UserData::Time()))));
}

TEST(ReminderPictures, AreCopiedOnlyWhenMissing) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::path(testing::TempDir()) / Format("ghostgrid-reminders-{}", getpid());
    WriteFileAtomically(folder / "notebook.png", "kept");
    // The temporary game is gone at the end of this statement, before the files are read.
    Playtest({.dataDir = folder}).Step();
    EXPECT_THAT(ReadFile(folder / "dataleaks.png"), testing::Optional(testing::StartsWith("\x89PNG")));
    EXPECT_EQ(ReadFile(folder / "notebook.png"), "kept");
    std::filesystem::remove_all(folder);
}

TEST(StoredMatchRecords, AreUploadedButForThoseThatDoNotParse) {
    const auto folder = std::filesystem::path(testing::TempDir()) / Format("ghostgrid-records-{}", getpid());
    Playtest game({.dataDir = folder});
    game.Until([] { return Net::Instance().IsLoggedIn(); });
    GameLog record = GameLog::FromCareer();
    record.version = Logger::VERSION;
    Logger::SaveToFile(record, folder / "Logs");
    // Not valid JSON: it must be reported by name without holding up the good record or opening a
    // popup.
    WriteFileAtomically(folder / "Logs" / "torn.json", "{");

    Logger::UploadLogs();
    game.Settle();
    EXPECT_TRUE(game.Messages().Contains("torn.json"));
    EXPECT_EQ(game.Network().Sent("UploadLogs").size(), 1);
    EXPECT_FALSE(game.TryFind("FramePopup"));
    std::filesystem::remove_all(folder);
}

}  // namespace
