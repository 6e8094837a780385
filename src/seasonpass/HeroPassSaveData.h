/*
 * Holds what the season pass keeps between sessions: premium status, the three task lists with
 * their times, the season and the rewards already collected.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "seasonpass/HeroPassReward.h"
#include "seasonpass/HeroPassTask.h"

/// The "heroPass" record.
struct HeroPassSaveData {
    static constexpr int VERSION = 2;

    int version = 0;
    bool isPremium = false;
    std::optional<HeroPassTasks> dailyTasks;  ///< Only in records of version 0.
    HeroPassTasks dayTasks;
    HeroPassTasks weekTasks;
    HeroPassTasks monthTasks;
    DateTime dayTime;
    DateTime weekTime;
    DateTime monthTime;
    // Above 0 it indexes a step's reward lists; at 0 the steps use their entry 0.
    int season = 0;
    std::vector<int> collectedSteps;
    std::vector<int> premiumCollectedSteps;
    std::vector<HeroPassReward> collectedLastRewards;
    bool isFirstTicket = true;
    bool isV2FixApplied = false;

    static std::string Serialize();
    void Fields(Record& r);
};
