/*
 * Runs the daily chain of ranks and the reward behind it. InitTitleData must come before Init,
 * because saved indices are clamped against the loaded lists. OnGameEnd then advances the chain,
 * GiveReward pays, and Reset starts over; each of these changes the record first and then sends it
 * and fires onRefresh.
 */
#include "progression/streak/RankStreak.h"

#include "core/Net.h"
#include "core/UserData.h"
#include "engine/base/Math.h"
#include "engine/base/Record.h"

std::string RankStreakSaveData::Serialize() {
    return ToJson(UserData::Instance().GetRankStreak().record);
}

void RankStreakSaveData::Fields(Record& r) {
    r("idx", idx)("streakIdx", streakIdx)("rewardIdx", rewardIdx)("isRewardCollected", isRewardCollected);
}

void RankStreak::Streak::Fields(Record& r) {
    using enum TierData::Rarity;
    r("cups", cups)("ranks", ranks);
    // The ranks are numbers, and each picks its badge from the tiers.
    if (std::ranges::any_of(ranks, [](TierData::Rarity rank) { return rank < C || rank > S_PLUS; })) {
        r.Fail("a rank is not one of the tiers");
    }
}

void RankStreak::Reward::Fields(Record& r) {
    r("id", id)("count", count);
}

void RankStreak::TitleData::Fields(Record& r) {
    r("streaks", streaks)("reward", reward);
    if (streaks.empty() || reward.empty()) r.Fail("needs at least one streak and one reward");
}

void RankStreak::InitTitleData(const std::string& json) {
    data = FromJson<TitleData>(json);
}

void RankStreak::Init(const std::string& json) {
    if (json.empty()) return Reset();
    record = FromJson<RankStreakSaveData>(json);
    // The lists may have become shorter since the record was written.
    record.idx = std::clamp(record.idx, 0, Count(data.streaks) - 1);
    record.rewardIdx = std::clamp(record.rewardIdx, 0, Count(data.reward) - 1);
    // Here the upper bound is the count itself, since that value marks a finished chain. The line
    // must follow the clamp of idx, which Current() reads.
    record.streakIdx = std::clamp(record.streakIdx, 0, Count(Current().ranks));
}

void RankStreak::Reset() {
    record.streakIdx = 0;
    record.isRewardCollected = false;
    // Wraps after the last reward: with 3 rewards, index 2 goes back to 0.
    record.rewardIdx = (record.rewardIdx + 1) % Count(data.reward);
    const int cups = UserData::Instance().Cups();
    // Stops at the first chain whose limit covers the player's cups, or at the last one. With
    // limits 100, 300 and 600, 250 cups give index 1 and 900 cups give index 2.
    record.idx = 0;
    while (record.idx + 1 < Count(data.streaks) && Current().cups < cups) ++record.idx;
    SaveAndAnnounce();
}

bool RankStreak::IsChainDone() const {
    return record.streakIdx >= Count(Current().ranks);
}

void RankStreak::OnGameEnd(TierData::Rarity rank) {
    // The chain must be checked first: once it is done, streakIdx is one past the last rank.
    if (IsChainDone() || rank < Current().ranks[record.streakIdx]) return;
    ++record.streakIdx;
    SaveAndAnnounce();
}

int RankStreak::GiveReward(float ratio) {
    const Reward& reward = CurrentReward();
    const int amount = RoundToInt(static_cast<float>(reward.count) * ratio);
    // Any other currency reaches the local balance at the next login.
    if (reward.Type() == Currency::Type::GOLD) UserData::Instance().AddBalance(Currency::Type::GOLD, amount);
    Net::Instance().RequestAddCurrency(reward.Type(), amount);
    record.isRewardCollected = true;
    SaveAndAnnounce();
    return amount;
}

void RankStreak::SaveAndAnnounce() {
    Net::Instance().UpdateUserData({{"rankStreak", RankStreakSaveData::Serialize()}});
    onRefresh();
}
