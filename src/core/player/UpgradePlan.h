#pragma once

#include "core/Net.h"

class Hero;

/// A run of level-ups for one hero, and what they cost together.
struct UpgradePlan {
    /// The next level, whether or not the player can pay for it.
    static UpgradePlan NextLevel(const Hero& hero);
    /// Every level up to the first that the player cannot pay for, or whose chat is not done.
    static UpgradePlan Affordable(const Hero& hero);

    int levels = 0;
    UpgradeCosts costs;
};
