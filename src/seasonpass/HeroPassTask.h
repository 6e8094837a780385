#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

class GameStatistics;
struct HeroPassTask;
class Record;

using HeroPassTasks = std::vector<std::shared_ptr<HeroPassTask>>;

/// A goal of the season pass that pays hero points. The lists and the screens share one task.
struct HeroPassTask {
    /// The numbers are stored. A type that begins with WIN counts won matches only.
    enum class Type {
        USE_RANK_SKILL,
        USE_RANK_HERO,
        WIN_RANK_HERO,
        USE_HERO_SKILL,
        USE_HERO_GAMES,
        WIN_HERO_GAMES,
        USE_ELEMENT_SKILL,
        USE_ELEMENT_HERO,
        WIN_ELEMENT_HERO,
        USE_TOTAL_TILES,
        WIN_TOTAL_TILES,
        USE_ELEMENT_TILES,
        WIN_ELEMENT_TILES,
        USE_GROUPS_1,
        USE_GROUPS_4,
        USE_GROUPS_9,
        WIN_GROUPS_1,
        WIN_GROUPS_4,
        WIN_GROUPS_9,
        WIN_RANK,
        PLAY_ACCURACY_70,
        PLAY_ACCURACY_80,
        PLAY_ACCURACY_90,
        PLAY_ACCURACY_100,
        TOTAL_SCORE,
        WIN_TOTAL_SCORE,
        TOTAL_GAMES,
        WIN_TOTAL_GAMES,
    };

    enum class Kind { DAILY, WEEKLY, MONTHLY };

    /// Nothing, a rank's number, or the id of a hero or an element.
    using Subject = std::variant<std::monostate, int, std::string>;

    /// The goals that one type can have; every range includes both of its ends.
    struct Data {
        Type type = Type::USE_RANK_SKILL;
        int dailyMin = 0;
        int dailyMax = 0;
        int weeklyMin = 0;
        int weeklyMax = 0;
        int monthlyMin = 0;
        int monthlyMax = 0;

        void Fields(Record& r);
    };

    /// A random task, with its goal taken from `tasksData`.
    static HeroPassTask Draw(Kind kind, const std::vector<Data>& tasksData);

    std::string Title() const;
    /// The hero points that it pays; 0 once it has left its list.
    int Reward() const;
    float Progress() const;
    bool IsDone() const { return count >= goal; }
    bool CanCollectReward() const;
    bool IsIn(const HeroPassTasks& list) const;

    void AddCount(int delta);
    void CountMatch(const GameStatistics& stats, bool isVictory);
    void Fields(Record& r);

    Type type = Type::USE_RANK_SKILL;
    Kind kind = Kind::DAILY;
    Subject id;
    int goal = 0;
    int count = 0;
    bool isPremium = false;  ///< Only a premium player can take it.
    int prevCount = 0;       ///< The count before its latest advance; 0 once read back.
};
