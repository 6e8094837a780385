#pragma once

#include <vector>

#include "engine/base/Lifetime.h"
#include "playtest/players/FairPlayer.h"

class Hero;
class Playtest;
class Record;

/// How one match ended.
struct Bout {
    int arena = 0;
    int strength = 0;
    int score = 0;
    int enemyStrength = 0;
    int enemyScore = 0;
    int crowns = 0;

    bool IsWon() const { return score > enemyScore; }
    void Fields(Record& r);
};

// Each of these starts on the main menu, and ends there with every prize on the way taken. All is done by taps.

/// `onStart` runs when the clock starts.
Bout PlayDuel(Playtest& test, const Action& onStart = {}, TapHabits habits = FAIR_HABITS);
/// The first mission that is not cleared.
Bout PlayMission(Playtest& test);
/// Waits for the backend, whose answers may bring a prize, and then closes whatever lies above the start screen.
void ReturnToMenu(Playtest& test);

/// Makes these three the current hand.
void PickSquad(const std::vector<Hero*>& squad);
