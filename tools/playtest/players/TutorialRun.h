#pragma once

#include <functional>
#include <string>

#include "playtest/players/FairPlayer.h"

class Playtest;

/// Taps what the step on show points at or, once its message has arrived, its OK.
void PressTutorialStep(Playtest& test);

/// Follows the tutorial by taps alone, from wherever the game stands, until `isFarEnough` holds.
void FollowTutorial(Playtest& test, const std::function<bool()>& isFarEnough, TapHabits habits = FAIR_HABITS);
/// To its end, and back to the main menu.
void FollowTutorial(Playtest& test, TapHabits habits = FAIR_HABITS);
/// Until the step with this id is on show, pointing or telling.
void FollowTutorialTo(Playtest& test, const std::string& stepId);
