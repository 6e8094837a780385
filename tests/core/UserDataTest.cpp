/*
 * Checks how the player's stored records are written, read back and brought up to date after time
 * away. Tests feed a record as JSON to an Init method, or move the clock with Skip, and then look
 * at the live state or at the text that Stored returns. Times are compared relative to
 * UserData::Time(), or blanked by WithoutTimes where exact text matters.
 */
#include <regex>

#include "core/AccountTest.h"
#include "core/player/Achievements.h"
#include "core/player/HeroSaveData.h"
#include "core/services/SfxPlayer.h"
#include "engine/assets/TextTable.h"
#include "progression/road/Progress.h"

namespace {

using PlayerState = AccountTest;
using testing::ElementsAre;

/// Every time stamp but the zero date becomes "T".
std::string WithoutTimes(const std::string& json) {
    // The pattern needs a quoted stamp whose year begins with 2 and which ends in Z, and it takes
    // the quotes away too. The zero date begins with 0 and has no Z, so it stays as it is in the
    // expected text.
    return std::regex_replace(json, std::regex("\"2[-0-9]+T[0-9:.]+Z\""), "T");
}

TEST_F(PlayerState, RecordsKeepTheirKeysOrderAndForms) {
    // Only the version and the exit time are given, so loading has to fill in the rest, the three
    // starter hands included.
    StoreCommon([](CommonSaveData& common) { common = {.version = 3, .exitTime = UserData::Time()}; });
    LogInAgain();
    const std::string hand = R"(["Violet","Lollipop","Smoothie"])";
    // The text is compared exactly, so a renamed key or a changed order fails here. The comparison
    // ends before the number of tries; that value and whatever follows it are left open.
    EXPECT_THAT(
        WithoutTimes(Stored("common")),
        testing::StartsWith(
            R"({"version":3,"name":null,"streak":0,"lastStreakChange":0,"streakResetCount":0,)"
            R"("elevatedAccuracyCount":0,"nextChest":0,"handIdx":0,"hands":[)" +
            hand + "," + hand + "," + hand +
            R"(],"elevatedCounter":null,"gameMode":2,"nextPurgeTime":T,"folderBoostEndTime":"0001-01-01T00:00:00",)"
            R"("dailyLimitEndTime":T,"exitTime":T,"isPreregRewardCollected":false,"failureRewardCollected":true,)"
            R"("popups":{"partyTriggerPopupShown":false,"partyDataTriggerPopupShown":false,)"
            R"("heroPassTriggerPopupShown":false,"skinsTriggerPopupShown":false},"chipsDicount":{"tries":)"));

    User().settings.fontSize = 1;
    User().settings.Save();
    EXPECT_EQ(Stored("settings"), R"({"autoBattle":false,"matchIndicator":true,"soundVolume":0.4,"musicVolume":0.15,)"
                                  R"("fontSize":1.0,"readerNightMode":false,"languageId":"English"})");
    EXPECT_EQ(Stored("replies"), R"({"maxValue":2,"refillTime":"0001-01-01T00:00:00"})");
    EXPECT_EQ(WithoutTimes(Stored("achievements")), R"({"daysInRow":1,"goldEarned":0,"medalsEarned":0,)"
                                                    R"("repliesConsumed":0,"giftsConsumed":0,"lastLoginTime":T})");

    Hero& violet = GetHero("Violet");
    violet.UnlockScene(0, false);
    EXPECT_EQ(WithoutTimes(ToJson(HeroSaveData(GetHero("Bolt")))),
              R"({"skin":"base","hasDossierWarning":true,"dateCreated":T})");
    EXPECT_EQ(WithoutTimes(ToJson(HeroScenesSaveData(violet))),
              R"({"scenes":[{"id":0,"updateTime":T,"viewTime":"0001-01-01T00:00:00","views":0,"like":false}],)"
              R"("limitedScenes":[]})");
}

TEST_F(PlayerState, TheStreakDecaysEverySixHoursAway) {
    const struct {
        int stored;
        double hoursAway;
        int expected;
    } cases[] = {{4, 13, 2}, {-9, 20, -10}, {3, 5.98, 3}};
    // Each whole span of six hours lowers the streak by one, a negative streak too. 13 hours hold
    // two, so 4 becomes 2; 20 hours hold three, which would take -9 to -12 but stops at -10; 5.98
    // hours hold none.
    for (const auto& away : cases) {
        User().Init(ToJson(CommonSaveData{
            .version = 3, .streak = away.stored, .exitTime = UserData::Time().AddHours(-away.hoursAway)}));
        EXPECT_EQ(User().Streak(), away.expected);
    }
}

TEST_F(PlayerState, HandsThatCannotBePlayedBecomeTheStarters) {
    const std::vector<std::string> good{"Bolt", "Violet", "Skye"};
    const auto handAfterLoading = [&](std::vector<std::vector<std::string>> hands) {
        // The index 7 lies beyond the three hands, so loading must cope with that as well. The
        // good case repeats one hand three times, so its result does not depend on which is
        // chosen.
        User().Init(ToJson(CommonSaveData{.version = 3, .handIdx = 7, .hands = std::move(hands)}));
        return HandIds();
    };
    const auto starters = ElementsAre("Violet", "Lollipop", "Smoothie");
    EXPECT_EQ(handAfterLoading({good, good, good}), good);
    // A single flaw is enough to bring the starters back: two hands instead of three, an unknown
    // hero, or a hand of two heroes.
    EXPECT_THAT(handAfterLoading({good, good}), starters);
    EXPECT_THAT(handAfterLoading({{"Bolt", "Violet", "Nobody"}, good, good}), starters);
    EXPECT_THAT(handAfterLoading({{"Bolt", "Violet"}, good, good}), starters);
}

TEST_F(PlayerState, RepliesCatchUpAndThenRefillOnTheHour) {
    const DateTime due = UserData::Time().AddHours(-2.5);
    User().SetReplies(0);
    User().InitReplies(ToJson(RepliesSaveData{5, due}));
    // Refills fell due 2.5, 1.5 and 0.5 hours ago, one reply each, which makes 3. The next is due
    // in 30 minutes.
    EXPECT_EQ(User().Replies(), 3);

    Skip(TimeSpan::FromMinutes(70));
    EXPECT_EQ(User().Replies(), 4);
    // The 70 minutes pass the refill at 30 minutes but not the one at 90, which is four hours
    // after the first due time.
    EXPECT_EQ(User().RepliesRefillTime(), due.AddHours(4));

    Skip(TimeSpan::FromHours(9));
    // The maximum of 5 stops the refilling, and a full stock stores the zero date as its refill
    // time.
    EXPECT_EQ(User().Replies(), 5);
    EXPECT_EQ(FromJson<RepliesSaveData>(Stored("replies")).refillTime, DateTime());
}

TEST_F(PlayerState, DaysAwayMoveTheDailyTimersOnce) {
    const DateTime today = UserData::Time().Date();
    // Goes to 13:18 three days on, so the next midnight opens day four and 18:00 of day three is
    // still to come.
    Skip(today.AddDays(3).AddHours(13.3) - UserData::Time());
    const auto stored = FromJson<CommonSaveData>(Stored("common"));
    EXPECT_EQ(stored.nextPurgeTime, today.AddDays(4));
    EXPECT_EQ(stored.dailyLimitEndTime, today.AddDays(3).AddHours(18));
}

TEST_F(PlayerState, DaysInARowCountCalendarDays) {
    // The clock stands at 04:00. Three hours ago is the same date and keeps 5, five hours ago is
    // 23:00 yesterday and makes 6, and 49 hours ago is two dates back, which starts again at 1.
    Skip(UserData::Time().Date().AddDays(1).AddHours(4) - UserData::Time());
    for (const auto& [hoursAgo, days] : {std::pair{3, 5}, {5, 6}, {49, 1}}) {
        const AchievementsSaveData stored{.daysInRow = 5, .lastLoginTime = UserData::Time().AddHours(-hoursAgo)};
        Achievements::Instance().Init(ToJson(stored));
        EXPECT_EQ(Achievements::Instance().DaysInRow(), days) << hoursAgo << " hours ago";
    }
}

TEST_F(PlayerState, SettingsReachEveryAudioSourceAndTheLanguage) {
    User().settings.Init(R"({"soundVolume":0,"musicVolume":0.5,"languageId":"Español"})");
    SfxPlayer& sfx = SfxPlayer::Instance();
    EXPECT_EQ(sfx.SoundSource().Volume() + sfx.SceneSource().Volume() + sfx.ExtraSource().Volume(), 0);
    EXPECT_EQ(sfx.MusicSource().Volume(), 0.5f);
    EXPECT_EQ(Currency::GetName(Currency::Type::MEDALS), "Medallas");

    // A language that cannot be found leaves the one in use.
    User().settings.Init(R"({"languageId":"Morse"})");
    EXPECT_EQ(TextTable::Instance().Language(), "Español");
    // The same language again is read again, and those that follow the language hear of it.
    const Lifetime listener;
    int changes = 0;
    TextTable::Instance().onLanguageChange.Subscribe(listener, [&] { ++changes; });
    User().settings.Init(R"({"languageId":"Español"})");
    EXPECT_EQ(changes, 1);
    User().settings.Init("{}");
    EXPECT_EQ(TextTable::Instance().Language(), "English");
}

}  // namespace
