#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameStatistics;
class Hero;
struct HeroData;
class Record;

/// How one player played one match: not the moves, but the profile that a ghost is played from.
struct GameLog {
    struct Hero {
        std::string id;
        int level = 0;
        int rankOffset = 0;
        float bonusRate = 0;  ///< The chance per turn of firing this hero's waiting skill tile.
        int bonusCount = 0;
        std::string skin;

        /// The hero as recorded, with a level, rank or skin that `data` cannot have brought into range.
        std::unique_ptr<::Hero> Create(const HeroData& data) const;
        void Fields(Record& r);
    };

    /// Seconds between clearing taps.
    struct ActionDelay {
        /// The slowest average of a player who was playing: fifteen clearing taps in a minute.
        static constexpr double SLOWEST_PACE = 4;
        /// The slowest that other players meet as a ghost.
        static constexpr double SLOWEST_GHOST_PACE = 2.4;

        float min = 0;
        float max = 0;
        float avg = 0;

        /// Whether the taps were many enough to tell a pace. A match that was barely touched averages much of its
        /// length, and beside it any other would seem many times faster.
        bool IsPace() const { return avg <= SLOWEST_PACE; }

        void Fields(Record& r);
    };

    struct CollectionBonus {
        std::string element;
        float bonus = 0;

        void Fields(Record& r);
    };

    GameLog() = default;
    /// The record of the match that the device's player has just finished.
    explicit GameLog(const GameStatistics& stats);

    /// The device's player as the career statistics know them: what autoplay and the training bot are played from.
    static GameLog FromCareer();
    /// Reads a downloaded record. Nothing for a text that is empty or does not parse.
    static std::optional<GameLog> Parse(std::string_view json);

    /// Whether an opponent's three heroes can be made from it, for the kind of match that is set up.
    bool IsPlayable() const;
    /// The campaign opponents who share the id of the first hero.
    std::vector<HeroData*> Gang() const;
    int Strength() const;
    void Fields(Record& r);

    int version = 0;
    std::string name;
    std::string frame;
    std::string avatar;
    std::string flag;
    int rating = 0;
    std::vector<Hero> heroes;
    ActionDelay actionDelay;
    std::vector<CollectionBonus> collectionBonuses;
    float accuracy = 0;  ///< The share of taps that cleared something.
    bool isElevatedAccuracy = false;
    bool isPremiumHeroPass = false;
    float avgGroup = 0;
};
