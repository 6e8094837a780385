#pragma once

#include <string>

class Playtest;

/// How a run ends before the next: as closing the window does, or by a SIGKILL once the backend has answered.
enum class Ending { QUIT, KILL };

/// Random touches, in bursts with clock jumps, relaunches and searches for the way out between them, and a relaunch at
/// the end. Throws PlaytestError on a logged error, a dead end, or anything that a relaunch has lost.
void Soak(Playtest& test, int touches);

/// Ends the run and boots again. Throws PlaytestError unless the login brings back all that the player had.
void RelaunchAndCompare(Playtest& test, Ending ending = Ending::QUIT);

/// Makes the link to the backend "slow", "lossy", "gone" or "sound".
void SetLink(Playtest& test, const std::string& state);

/// Random touches while the server is gone. Throws PlaytestError unless a write that waits has the retry popup on top,
/// and unless the server, once back, has everything when the player has tapped OK.
void PlayThroughOutage(Playtest& test, int touches);
