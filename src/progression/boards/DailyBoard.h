#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

class Record;
struct FunctionResult;

/// The form of both the "leaderboard" and the "partyLeaderboard" record.
struct LeaderboardSaveData {
    DateTime rewardTakenTime;
    DateTime nextPurgeTime;

    void Fields(Record& r);
};

/// The client's copy of a leaderboard that the backend resets every day, with a prize for yesterday's place.
class DailyBoard {
public:
    /// A row counts cups or medals, depending on its board.
    struct Player {
        std::string id;
        std::string name;
        int cups = 0;
        int medals = 0;
        std::string avatar;
        std::string frame;
        std::string flag;
        bool isPremium = false;

        void Fields(Record& r);
    };

    /// The backend's answer.
    struct Data {
        using Player = DailyBoard::Player;

        std::vector<Player> players;
        int prevPlace = 0;
        std::int64_t resetTime = 0;  ///< In ticks.

        void Fields(Record& r);
    };

    virtual ~DailyBoard() = default;

    /// Applies the board's record, empty at first start.
    void Init(const std::string& json);
    /// Takes the backend's answer; an empty one clears the board.
    void UpdateList(const FunctionResult& result);

    /// Best first.
    const std::vector<Player>& Players() const { return players; }
    /// The player's place today, from 0; -1 when not on the board.
    int Place() const;
    /// The player's place yesterday, from 0; -1 for none.
    int PrevPlace() const { return prevPlace; }
    bool CanTakeReward() const;
    DateTime RewardTakenTime() const { return rewardTakenTime; }
    /// The next midnight.
    static DateTime PurgeTime();
    static TimeSpan TimeLeft();

    /// Raised after every answer and at midnight.
    Event<> onUpdate;

protected:
    virtual int PrizesCount() const = 0;
    /// Runs at midnight before `onUpdate`, and must save.
    virtual void Purge() = 0;
    virtual void OnFirstStart() {}

    /// Purges once when one or more midnights have passed.
    void CheckPurge();
    void MarkRewardTaken();
    std::string Serialize() const;

private:
    std::vector<Player> players;
    int prevPlace = -1;
    DateTime rewardTakenTime;
    DateTime resetTime;
    DateTime nextPurgeTime;
    bool isInitialized = false;
};
