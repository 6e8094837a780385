#pragma once

#include "match/GamePlay.h"

/// The handicap that each campaign arena puts on the player, numbered as the arenas are.
enum class PveRule {
    SMALL_GROUPS_PAY_ENEMY = 1,
    SKILLS_PAY_ENEMY = 2,
    ONLY_HIGH_COMBO_SCORES = 3,
    ENERGY_BLOCKS = 4,
};

inline bool IsUnder(PveRule rule, const Player& player) {
    return player.IsLocal() && GamePlay::Instance().PveArenaIdx() == static_cast<int>(rule);
}
