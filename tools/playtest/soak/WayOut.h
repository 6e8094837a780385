#pragma once

class Playtest;

/// Gets from wherever the game stands to a main menu that takes taps, as a lost player would: by the back key, the
/// tutorial's hints and the buttons that dismiss a screen. Throws PlaytestError on a screen without a way out.
void FindWayOut(Playtest& test);
