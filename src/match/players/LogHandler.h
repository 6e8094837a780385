#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "match/board/Tile.h"

class Hero;
class Player;

/// Plays a player from its `GameLog`. It replays no moves: it taps as fast, misses as often and fires skills as readily
/// as the recorded player did, and prefers groups of that player's usual size and of its heroes' colours.
class LogHandler {
public:
    explicit LogHandler(Player& player) : player(player) {}

    void Init();
    /// Takes one turn if it is due. Does nothing without a record.
    void Update();

private:
    using Groups = std::vector<TileList>;

    void AddNextTurn();
    float GetAvgActionDelay() const;
    void HandleTurn();
    bool CanMatch();
    void Miss();
    bool TrySkill();
    bool WantsToFire(const Tile& tile) const;
    void TapGroup();
    void TryMatches(const Groups& candidates);
    const Hero* GetMaxPowerHero(const Groups& groups) const;

    Player& player;
    std::vector<float> actionDelays;
    TimeSpan nextTurn;
    // The successes wanted, the tries made and the successes had in the current block of tries.
    int matchNeeded = 0;
    int matchTries = 0;
    int matchSuccess = 0;
};
