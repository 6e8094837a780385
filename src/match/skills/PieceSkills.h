#pragma once

#include "match/skills/SkillData.h"

// Skills whose tiles are pieces of the board. All but the first belong to the timed events, which place them.

/// A moon that clears next to it charge up. Full, it blows up a 5 by 5 square and comes back at the top.
class Skill_Eclipse : public SkillData {
public:
    void Init(Player& player) const override;
    void Add(Player& player) const override;
    void Activate(Player& player, Tile* tile) const override;
    void OnClearTiles(Player& player, Tile& tile, const TileList& clearTiles) const override;

    int maxCount = 0;
    const ElementData* element = nullptr;

private:
    void Parameters(SkillReader& r) override;
};

/// Sits in the middle of the board. Its event charges it; full, it swallows a 5 by 5 square.
class Skill_BlackHole : public SkillData {
public:
    void Init(Player& player) const override;
    void Activate(Player& player, Tile* tile) const override;

    int maxCount = 0;
    const ElementData* element = nullptr;

private:
    void Parameters(SkillReader& r) override;
};

/// A coil at the top of the middle column, which clears around it charge. Full, it reports to its event.
class Skill_Tesla : public SkillData {
public:
    void Init(Player& player) const override;
    void Activate(Player& player, Tile* tile) const override;
    void OnClearTiles(Player& player, Tile& tile, const TileList& clearTiles) const override;

    const ElementData* elementTesla = nullptr;
    const ElementData* elementEmpty = nullptr;
    const SkillData* skillEclipse = nullptr;
    int maxCount = 0;

private:
    void Parameters(SkillReader& r) override;
};

/// Is cleared along with any tile around it.
class Skill_Bush : public SkillData {
public:
    void Activate(Player& player, Tile* tile) const override;
    void OnClearTiles(Player& player, Tile& tile, const TileList& clearTiles) const override;
};

/// Opens into one of `presents` when a coloured tile next to it is cleared.
class Skill_Present : public SkillData {
public:
    void Activate(Player& player, Tile* tile) const override;
    void OnClearTiles(Player& player, Tile& tile, const TileList& clearTiles) const override;

    std::vector<const ElementData*> presents;

private:
    void Parameters(SkillReader& r) override;
};

/// Is cleared by a tap.
class Skill_Candy : public SkillData {
public:
    void Activate(Player& player, Tile* tile) const override;
};

/// Reports a tap to its event, and stays.
class Skill_Basket : public SkillData {
public:
    void Activate(Player& player, Tile* tile) const override;
};

/// Clears some random tiles near it.
class Skill_Firecracker : public SkillData {
public:
    void Add(Player& player) const override;
    void Activate(Player& player, Tile* tile) const override;

    int radius = 0;
    int maxCount = 0;
    const ElementData* element = nullptr;

private:
    void Parameters(SkillReader& r) override;
};

/// Does nothing: for an opponent who only plays the board.
class Skill_Robot : public SkillData {};
