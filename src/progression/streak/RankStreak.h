#pragma once

#include <string>
#include <vector>

#include "core/definitions/Currency.h"
#include "core/definitions/TierData.h"
#include "engine/base/Event.h"

/// The "rankStreak" record.
struct RankStreakSaveData {
    int idx = 0;
    int streakIdx = 0;
    int rewardIdx = 0;
    bool isRewardCollected = false;

    static std::string Serialize();
    void Fields(Record& r);
};

/// The daily challenge: win duels at a chain of required match ranks, then collect one reward.
class RankStreak {
public:
    struct Streak {
        int cups = 0;  ///< The chain is for players with at most this many.
        std::vector<TierData::Rarity> ranks;

        void Fields(Record& r);
    };

    struct Reward {
        std::string id;  ///< A currency code.
        int count = 0;

        Currency::Type Type() const { return Currency::GetType(id); }
        void Fields(Record& r);
    };

    void InitTitleData(const std::string& json);
    /// Applies the "rankStreak" record, empty at first start, once the cups are known.
    void Init(const std::string& json);
    /// Starts a new day: the chain for the player's cups, and the next reward in the rotation.
    void Reset();

    const Streak& Current() const { return data.streaks.at(record.idx); }
    const Reward& CurrentReward() const { return data.reward.at(record.rewardIdx); }
    int Idx() const { return record.idx; }
    /// The steps of today's chain that are done.
    int StreakIdx() const { return record.streakIdx; }
    bool CanCollectReward() const { return IsChainDone() && !record.isRewardCollected; }
    /// Whether there is still something to do today.
    bool IsAvailable() const { return !IsChainDone() || CanCollectReward(); }

    /// Takes the rank of a won duel. One below the required rank neither advances nor breaks the chain.
    void OnGameEnd(TierData::Rarity rank);
    /// Pays the reward times `ratio`, and returns that amount. The caller checks `CanCollectReward`.
    int GiveReward(float ratio);

    Event<> onRefresh;

private:
    friend RankStreakSaveData;

    struct TitleData {
        std::vector<Streak> streaks;
        std::vector<Reward> reward;

        void Fields(Record& r);
    };

    bool IsChainDone() const;
    void SaveAndAnnounce();

    TitleData data;
    RankStreakSaveData record;
};
