#pragma once

#include "engine/base/Random.h"

class Hero;
class Playtest;

/// What a diligent player who pays no money does between matches. It calls the rules that the screens call.
class Chores {
public:
    Chores(Playtest& test, std::uint64_t seed) : test(test), random(seed) {}

    /// Takes all that is free, and spends the chips that no evolution needs on chests.
    void Collect();
    /// Answers chats, spends keys and buys levels, the best value first. Returns how many levels and ranks it bought.
    int Improve();

private:
    void TakeDailyPrizes();
    void TakeDailyCards();
    void TakeTasks();
    void TakePassRewards();
    void ClimbTower();
    void BuyChests();

    Playtest& test;
    RandomStream random;
};
