#pragma once

#include "core/Net.h"

class Hero;

/// What one stay on a hero's profile changes. Its steps are local, and the backend hears of them all at the end.
class ProfileVisit {
public:
    /// One level-up, evolve or rank-up. The caller has checked the price.
    void Upgrade(Hero& hero);
    void TurnKeyIntoCard(Hero& hero);
    void NoteSkinChange() { needHeroUpdate = true; }
    /// Sends at most one request, and starts afresh.
    void Report(const Hero& hero);

private:
    void Pay(Hero& hero, const Action& step);

    UpgradeCosts spent;
    bool needHeroUpgrade = false;
    bool needHeroUpdate = false;
};
