#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"

class Tile;

/// How a player chooses among the groups on the board.
struct TapHabits {
    float accuracy = 0.9f;    ///< The share of taps that land on a group.
    bool firesSkills = true;  ///< Taps a skill's tile as soon as it comes.
    int groupsNoticed = 4;    ///< Of which the largest is taken; 0 for all of them.
    float minDelay = 0.4f;    ///< Seconds from one tap to the next, drawn evenly between the two: about 1.5 a second.
    float maxDelay = 0.92f;
};

/// One who knows the game: nine taps in ten on target, firing skill tiles as they come, and taking the best of the few
/// groups that catch the eye.
inline constexpr TapHabits FAIR_HABITS{};
/// One who has just begun: four taps in five on target, always on the largest group, and no thought for skill tiles.
inline constexpr TapHabits NEWCOMER_HABITS{.accuracy = 0.8f, .firesSkills = false, .groupsNoticed = 0};
/// A newcomer who takes its time: one tap a second, and three in four on target.
inline constexpr TapHabits SLOW_NEWCOMER_HABITS{
    .accuracy = 0.75f, .firesSkills = false, .groupsNoticed = 0, .minDelay = 0.6f, .maxDelay = 1.4f};

/// The same habits at another pace, with the given share of taps on target.
constexpr TapHabits AtPace(TapHabits habits, float tapsASecond, float accuracy) {
    // As widely spread around the mean as the fair player's.
    habits.minDelay = 0.6f / tapsASecond;
    habits.maxDelay = 1.4f / tapsASecond;
    habits.accuracy = accuracy;
    return habits;
}

/// Chooses taps on the local board as a human would, with the given habits.
/// It draws from a generator of its own, so that it does not disturb the game's.
class FairPlayer {
public:
    explicit FairPlayer(std::uint64_t seed, TapHabits habits = FAIR_HABITS) : random(seed), habits(habits) {}

    /// Ask in every frame of one match. The tile to tap now, or null.
    Tile* NextTap();

private:
    Tile* ChooseMiss();
    Tile* ChooseSkill();
    Tile* ChooseGroup();

    RandomStream random;
    TapHabits habits;
    TimeSpan nextTap = TimeSpan::FromSeconds(0.5);
};
