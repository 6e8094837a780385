#pragma once

#include "engine/base/Service.h"
#include "progression/boards/DailyBoard.h"

/// The daily board of the medals won in the timed event. Its midnight also restocks the event's chests.
class PartyLeaderboard : public Service<PartyLeaderboard>, public DailyBoard {
public:
    PartyLeaderboard();

    /// Spins by place.
    const std::vector<int>& Prizes() const { return prizes; }
    /// The spins for yesterday's place, or 0.
    int Reward() const;
    /// Grants `Reward`, if there is one, and saves.
    void TakeReward();

private:
    void Update() override { CheckPurge(); }
    int PrizesCount() const override { return static_cast<int>(prizes.size()); }
    void Purge() override;
    /// Without a record every start would be a first day, and the chests would never restock.
    void OnFirstStart() override { Save(); }
    void Save() const;

    std::vector<int> prizes;
};
