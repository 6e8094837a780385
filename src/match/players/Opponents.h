#pragma once

#include "match/players/Player.h"

struct ElementData;
struct HeroData;

/// A player who always plays by itself, on a board that nobody sees, with heroes made for the match.
class Opponent : public Player {
public:
    Opponent();
    ~Opponent() override;

    void Init() override;

protected:
    void AddOwnHero(std::unique_ptr<Hero> hero);
    /// Fills the next slot from `data`, rewritten to `element` and to the rank of the player's hero in that slot.
    void AddMatchingHero(HeroData& data, const ElementData* element, const std::string& skinId = {});

private:
    std::vector<std::unique_ptr<Hero>> ownHeroes;
};

/// The training opponent: it plays like the device's player, with heroes of the same ranks and colours.
class PlayerBot : public Opponent {
private:
    void InitHeroes() override;
};

/// The ghost of another player's match. Without a usable record it has random heroes and never taps.
class PlayerRemote : public Opponent {
public:
    void Init() override;
    void Quant(float deltaTime) override;
    void SetName(std::string value) { name = std::move(value); }

private:
    void InitAutolog() override {}
    void InitHeroes() override;
    void InitCollectionBonuses() override;
    void InitAccuracyModifierTable() override;

    void InitEmptyPvE();
    void InitEmptyHeroes();
    void InitLogPvE();
    void InitLogHeroes();
};
