#pragma once

class Playtest;

/// Plays the running match, or the one about to begin, to its end by taps, as a fair player would.
void PlayMatch(Playtest& test);

/// Random taps, drags and back keys. It never confirms the question whether to quit.
void Monkey(Playtest& test, int touches);
