#pragma once

#include "engine/base/Singleton.h"
#include "match/record/GameStatistics.h"

/// A finished match, as the training screen keeps it and the charts draw it.
struct GameStats {
    struct Hero {
        std::string id;
        int level = 0;
        int rankOffset = 0;

        void Fields(Record& r);
    };

    /// Its date and time, as a caption.
    std::string Code() const;
    int Score() const { return snapshots->empty() ? 0 : snapshots->back().score; }
    void Fields(Record& r);

    DateTime time;
    float accuracy = 0;
    std::vector<Hero> heroes;
    /// Never null.
    std::shared_ptr<std::vector<GameStatistics::Snapshot>> snapshots =
        std::make_shared<std::vector<GameStatistics::Snapshot>>();
};

/// The record "statistics". The delays, the accuracy and the group size are moving averages.
struct StatisticsSaveData {
    struct Hero {
        std::string id;
        int gamesPlayed = 0;
        int gamesWon = 0;
        float bonusRate = 1;
        int bonusCount = 0;

        void Fields(Record& r);
    };

    static std::string Serialize();
    void Fields(Record& r);

    int gamesPlayed = 0;
    int gamesWon = 0;
    float minActionDelay = 0.14f;
    float maxActionDelay = 1.6f;
    float avgActionDelay = 0.8f;
    float prevAvgActionDelay = 0.8f;
    float accuracy = 1;
    float avgGroup = 4;
    std::vector<Hero> heroes;
    std::vector<GameStats> trainings;
};

/// The career of the device's player: how they play, how each hero has done, and their last training matches.
class Statistics : public Singleton<Statistics> {
public:
    using Hero = StatisticsSaveData::Hero;
    using GameStats = ::GameStats;

    /// An empty text is a new career. Throws on a malformed record.
    void Init(const std::string& json);
    void Save() const;

    // Each counts the match that has just ended. The caller saves.
    void OnGameEnd(bool isVictory);
    void OnTrainingEnd();

    int GamesPlayed() const { return data.gamesPlayed; }
    int GamesWon() const { return data.gamesWon; }
    float MinActionDelay() const { return data.minActionDelay; }
    float MaxActionDelay() const { return data.maxActionDelay; }
    float AvgActionDelay() const { return data.avgActionDelay; }
    float PrevAvgActionDelay() const { return data.prevAvgActionDelay; }
    void SetPrevAvgActionDelay(float value) { data.prevAvgActionDelay = value; }
    float Accuracy() const { return data.accuracy; }
    float AvgGroup() const { return data.avgGroup; }
    const std::vector<Hero>& Heroes() const { return data.heroes; }
    /// The record of that hero, begun now if there is none.
    Hero& GetHero(const std::string& id);
    /// Oldest first.
    const std::vector<GameStats>& Trainings() const { return data.trainings; }

private:
    friend StatisticsSaveData;

    StatisticsSaveData data;
};
