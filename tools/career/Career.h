#pragma once

#include <cstdint>
#include <vector>

#include "career/Bouts.h"

/// All that was measured of one player, from the first launch on.
struct Career {
    /// Who plays it.
    enum class Player {
        /// Buys the best value whenever it can, and plays the missions.
        FAIR,
        /// Takes only what is free and upgrades only what the game points at; keeps the squad it was given.
        NEWCOMER,
        /// As the newcomer, but never upgrades after the tutorial.
        IDLE,
        /// As the newcomer, but taps once a second, three times in four on target.
        SLOW_NEWCOMER,
        /// As the newcomer, at a pace of its own.
        PACED,
    };

    /// How things stood in the evening.
    struct Day {
        int arena = 0;
        int points = 0;
        int strength = 0;
        int heroes = 0;
        int topLevel = 0;
        int upgrades = 0;  ///< Bought on this day.
        int missions = 0;
        int passStep = 0;
        int league = 0;
        int gold = 0;
        int chips = 0;

        void Fields(Record& r);
    };

    struct Attempt {
        int mission = 0;
        int recommended = 0;
        int day = 0;
        bool isCleared = false;
        Bout bout;

        void Fields(Record& r);
    };

    /// Plays the tutorial and then ten duels a day, in three sittings, with the chores around them. `pace` is the taps
    /// a second of a paced player.
    static Career Play(Player player, std::uint64_t seed, int daysCount, float pace = 0);

    void Fields(Record& r);

    int arenasCount = 0;
    bool hasTutorialUpgrade = false;
    bool isCampaignDone = false;
    int firstHeroes = 0;
    std::vector<Day> days;
    std::vector<Bout> duels;
    std::vector<Attempt> attempts;
};
