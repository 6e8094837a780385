#pragma once

#include <optional>
#include <vector>

#include "seasonpass/HeroPassReward.h"

/// One step of the season pass's track, with its free and its premium reward.
struct HeroPassStep {
    /// By season; entry 0 stands in for a season without one.
    using SeasonRewards = std::vector<std::optional<HeroPassReward>>;

    /// The position on the track.
    int Idx() const { return idx; }
    bool IsReady() const;
    bool IsCollected(bool isPremium = false) const;
    bool IsPremiumCollected() const { return IsCollected(true); }
    /// Whether there is anything here that the player can take now.
    bool HasReward() const;
    const HeroPassReward& Reward(bool isPremium = false) const;
    const HeroPassReward& PremiumReward() const { return Reward(true); }

    // These three are about the step in progress.
    float Progress() const;
    int SkipPrice() const;
    /// Buys the missing hero points for `SkipPrice` chips. The caller checks the balance and asks the player first.
    void Skip() const;

    void Fields(Record& r);

    int idx = 0;
    int skipPrice = 0;  ///< From no progress at all.
    SeasonRewards rewards;
    SeasonRewards premiumRewards;
};
