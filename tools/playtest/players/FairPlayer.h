#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"

class Tile;

/// Chooses taps on the local board as a decent human would: about one and a half a second, nine in ten of them on
/// target, firing skill tiles as they come, and taking the best of the few groups that catch the eye.
/// It draws from a generator of its own, so that it does not disturb the game's.
class FairPlayer {
public:
    explicit FairPlayer(std::uint64_t seed) : random(seed) {}

    /// Ask in every frame of one match. The tile to tap now, or null.
    Tile* NextTap();

private:
    Tile* ChooseMiss();
    Tile* ChooseSkill();
    Tile* ChooseGroup();

    RandomStream random;
    TimeSpan nextTap = TimeSpan::FromSeconds(0.5);
};
