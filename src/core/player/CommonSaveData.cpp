/*
 * Builds the "common" and "replies" records from live state and lists the keys they are stored
 * under. Serialize reads the singletons at the moment of the call, so state has to be changed
 * before it is serialized. The small structs here are parts of "common", and TimedCounter also
 * carries its own countdown rules.
 */
#include "core/player/CommonSaveData.h"

#include "core/UserData.h"
#include "engine/base/Record.h"
#include "match/GamePlay.h"
#include "shop/ChipsDiscount.h"

bool TimedCounter::IsDone() const {
    // Either end is enough. The instant `time` itself still belongs to the window, and a default
    // counter is done.
    return count == 0 || UserData::Time() > time;
}

void TimedCounter::Update(const Action& onDone) {
    // A counter at 0 stays there, so `onDone` runs only on the step from 1 to 0. The window is not
    // looked at.
    if (count > 0 && --count == 0) Run(onDone);
}

void TimedCounter::Fields(Record& r) {
    r("count", count)("time", time);
}

void TriggerPopupsSaveData::Fields(Record& r) {
    r("partyTriggerPopupShown", partyTriggerPopupShown)("partyDataTriggerPopupShown", partyDataTriggerPopupShown);
    r("heroPassTriggerPopupShown", heroPassTriggerPopupShown)("skinsTriggerPopupShown", skinsTriggerPopupShown);
}

void ChipsDiscountSaveData::Fields(Record& r) {
    r("tries", tries)("triesSuccess", triesSuccess)("endTime", endTime)("checkTime", checkTime);
}

std::string CommonSaveData::Serialize() {
    const UserData& user = UserData::Instance();
    // The struct's own default for `version` is 0, so it must be set here. `exitTime` moves
    // forward with each call.
    CommonSaveData record{
        .version = VERSION,
        .streak = user.streak,
        .lastStreakChange = user.lastStreakChange,
        .streakResetCount = user.streakResetCount,
        .elevatedAccuracyCount = user.elevatedAccuracyCount,
        .nextChest = user.nextChest,
        .handIdx = user.handIdx,
        .elevatedCounter = user.heroUpgradesToElevatedCounter,
        .gameMode = static_cast<int>(GamePlay::Instance().Mode()),
        .nextPurgeTime = user.nextPurgeTime,
        .folderBoostEndTime = user.folderBoostTime,
        .dailyLimitEndTime = user.dailyLimitEndTime,
        .exitTime = UserData::Time(),
        .isPreregRewardCollected = user.isPreregRewardCollected,
        .failureRewardCollected = true,
        .popups = user.popups,
        .chipsDicount = ChipsDiscount::Instance().SaveData(),
    };
    // Without a name the optional stays unset instead of holding an empty text.
    if (!user.userName.empty()) record.name = user.userName;
    for (const auto& hand : user.hands) {
        auto& ids = record.hands.emplace_back();
        // Heroes are stored by id, in hand order, so a hand must not contain null.
        for (const Hero* hero : hand) ids.push_back(hero->Id());
    }
    return ToJson(record);
}

void CommonSaveData::Fields(Record& r) {
    // These texts are the stored keys: changing one would lose what saved records hold under it.
    r("version", version)("name", name);
    r("streak", streak)("lastStreakChange", lastStreakChange)("streakResetCount", streakResetCount);
    r("elevatedAccuracyCount", elevatedAccuracyCount)("nextChest", nextChest);
    r("handIdx", handIdx)("hands", hands)("elevatedCounter", elevatedCounter)("gameMode", gameMode);
    r("nextPurgeTime", nextPurgeTime)("folderBoostEndTime", folderBoostEndTime);
    r("dailyLimitEndTime", dailyLimitEndTime)("exitTime", exitTime);
    r("isPreregRewardCollected", isPreregRewardCollected)("failureRewardCollected", failureRewardCollected);
    r("popups", popups)("chipsDicount", chipsDicount);
}

std::string RepliesSaveData::Serialize() {
    const UserData& user = UserData::Instance();
    // Filled by position, so the values must follow the order of the fields.
    return ToJson(RepliesSaveData{user.MaxReplies(), user.RepliesRefillTime()});
}

void RepliesSaveData::Fields(Record& r) {
    r("maxValue", maxValue)("refillTime", refillTime);
}
