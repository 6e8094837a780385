/*
 * Keeps the client's view of a daily leaderboard and tells when a new day begins. `Init` loads the
 * two times in the record, `UpdateList` replaces the rows and yesterday's place, and the derived
 * board calls `CheckPurge` from its update to run its own `Purge` after midnight.
 */
#include "progression/boards/DailyBoard.h"

#include "core/Net.h"
#include "core/UserData.h"
#include "engine/base/Record.h"

void LeaderboardSaveData::Fields(Record& r) {
    r("rewardTakenTime", rewardTakenTime)("nextPurgeTime", nextPurgeTime);
}

void DailyBoard::Player::Fields(Record& r) {
    r("id", id)("name", name)("cups", cups)("medals", medals);
    r("avatar", avatar)("frame", frame)("flag", flag)("isPremium", isPremium);
}

void DailyBoard::Data::Fields(Record& r) {
    r("players", players)("prevPlace", prevPlace)("resetTime", resetTime);
}

void DailyBoard::Init(const std::string& json) {
    if (json.empty()) {
        nextPurgeTime = PurgeTime();
        OnFirstStart();
    } else {
        const auto stored = FromJson<LeaderboardSaveData>(json);
        rewardTakenTime = stored.rewardTakenTime;
        nextPurgeTime = stored.nextPurgeTime;
    }
    isInitialized = true;
}

void DailyBoard::UpdateList(const FunctionResult& result) {
    if (const auto json = result.Text()) {
        auto answer = FromJson<Data>(*json);
        players = std::move(answer.players);
        prevPlace = answer.prevPlace;
        resetTime = DateTime(answer.resetTime);
    } else {
        players.clear();
        // With no place, `CanTakeReward` is false until a proper answer comes.
        prevPlace = -1;
    }
    onUpdate();
}

int DailyBoard::Place() const {
    const auto row = std::ranges::find(players, Net::Instance().PlayFabId(), &Player::id);
    return row == players.end() ? -1 : static_cast<int>(row - players.begin());
}

bool DailyBoard::CanTakeReward() const {
    // A reward counts as taken if that happened since the last reset. With a reset on Tuesday at
    // 00:00, one taken on Monday at 18:00 leaves today's open, and one taken on Tuesday at 09:00
    // closes it.
    return prevPlace >= 0 && prevPlace < PrizesCount() && rewardTakenTime < resetTime;
}

DateTime DailyBoard::PurgeTime() {
    return UserData::Time().Date().AddDays(1);
}

TimeSpan DailyBoard::TimeLeft() {
    return PurgeTime() - UserData::Time();
}

void DailyBoard::CheckPurge() {
    // `nextPurgeTime` is the midnight that ends the day last handled. If it is Tuesday 00:00 and
    // now is Thursday 10:00, `PurgeTime` is Friday 00:00, so one purge runs and covers both days.
    if (!isInitialized || nextPurgeTime >= PurgeTime()) return;
    nextPurgeTime = PurgeTime();
    Purge();
    onUpdate();
}

void DailyBoard::MarkRewardTaken() {
    rewardTakenTime = UserData::Time();
}

std::string DailyBoard::Serialize() const {
    return ToJson(LeaderboardSaveData{rewardTakenTime, PurgeTime()});
}
