#pragma once

#include <functional>
#include <string_view>

class Playtest;

/// Gets from wherever the game stands to a main menu that takes taps, as a lost player would: by the back key, the
/// tutorial's hints and the buttons that dismiss a screen. Throws PlaytestError on a screen without a way out.
void FindWayOut(Playtest& test);
/// The same, until `isThere` holds, which is checked before every try.
void LeaveUntil(Playtest& test, const std::function<bool()>& isThere, std::string_view what);
