#pragma once

#include "match/skills/SkillData.h"

// Hero skills that change the board rather than clear a pattern.

/// Repaints some tiles in its own tile's colour.
class Skill_Fantasma : public TileSkill {
public:
    void Init(Player& player) const override;

    int maxCount = 0;
    std::string particlePrefab;

private:
    void Parameters(SkillReader& r) override;
    void Fire(Player& player, Tile& tile) const override;
};

/// Once the board is at rest, paints some plus-shaped groups on it.
class Skill_Lovedoll : public TileSkill {
public:
    int count = 0;

private:
    void Parameters(SkillReader& r) override;
    void Fire(Player& player, Tile& tile) const override;
    void DoAction(Player& player) const;
};

/// Once the board is at rest, sorts it by colour.
class Skill_XSothoth : public TileSkill {
public:
    void Init(Player& player) const override;

    std::string arenaEffect;

private:
    void Parameters(SkillReader& r) override;
    std::optional<FieldEffect> GetFieldEffect() const override { return FieldEffect::XSOTHOTH; }
    void Fire(Player& player, Tile& tile) const override;
    static void DoAction(Player& player);
};

/// Marks some tiles, each of which pays a share of the score and some energy when it is cleared.
class Skill_Oozy : public SkillData {
public:
    void Add(Player& player) const override;
    void Activate(Player& player, Tile* tile) const override;

    int maxCount = 0;
    float scoreRatio = 0;
    float powerValue = 0;

private:
    void Parameters(SkillReader& r) override;
};

/// Starts the firewall, which in the end clears every row below its line.
class Skill_Ifrit : public SkillData {
public:
    void Init(Player& player) const override;
    void Add(Player& player) const override;
    void Activate(Player& player, Tile* tile) const override;

    float time = 0;
    /// The skill of the pieces that the fire sets off although it cannot clear them.
    const SkillData* specialSkill = nullptr;
    std::string fieldEffect1;
    std::string fieldEffect2;

private:
    void Parameters(SkillReader& r) override;
};

/// Each of the next refills is of one colour.
class Skill_Noita : public InstantSkill {
public:
    void Init(Player& player) const override;
    void Activate(Player& player, Tile* tile) const override;

    int count = 0;
    std::string statsEffect;

private:
    void Parameters(SkillReader& r) override;
    std::optional<FieldEffect> GetFieldEffect() const override { return FieldEffect::NOITA; }
};
