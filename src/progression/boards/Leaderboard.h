#pragma once

#include "engine/base/Service.h"
#include "progression/boards/DailyBoard.h"

struct ChestData;

/// The daily board of the cups won in duels.
class Leaderboard : public Service<Leaderboard>, public DailyBoard {
public:
    Leaderboard();

    /// The chest for yesterday's place, or null.
    const ChestData* Reward() const;

private:
    void Update() override { CheckPurge(); }
    int PrizesCount() const override { return static_cast<int>(prizes.size()); }
    void Purge() override;

    std::vector<std::string> prizes;  ///< Chest ids by place.
};
