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

    // What a newcomer does instead: nothing that asks for a choice or a price.
    /// Takes the daily prizes, the tasks' rewards and the pass's steps.
    void CollectFree();
    /// Answers chats, and buys each step that a hero's card shows to be ready, in the collection's order, while the
    /// gold lasts. Returns how many it bought.
    int ImproveMarked();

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
