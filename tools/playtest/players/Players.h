#pragma once

#include <string>
#include <vector>

#include "playtest/players/FairPlayer.h"

class Playtest;

/// Plays the running match, or the one about to begin, to its end by taps, as a fair player would by default.
void PlayMatch(Playtest& test, TapHabits habits = FAIR_HABITS);

/// Goes through a chain of prizes as a player would, and names the screens in their order.
std::vector<std::string> TakePrizes(Playtest& test);

/// Takes every prize and closes every screen by taps and the back key, until the start screen shows.
void GoHome(Playtest& test);

/// Random taps, drags and back keys. It never confirms the question whether to quit.
void Monkey(Playtest& test, int touches);
