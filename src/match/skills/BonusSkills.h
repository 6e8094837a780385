#pragma once

#include "match/skills/SkillData.h"

// Hero skills that clear nothing: they change scores, energy or the enemy's play.

/// Multiplies every tile's score for a while.
class Skill_DataCrash : public InstantSkill {
public:
    void Init(Player& player) const override;
    void Activate(Player& player, Tile* tile) const override;

    float time = 0;
    float scoreBonus = 1;
    std::string arenaEffect;

private:
    void Parameters(SkillReader& r) override;
    std::optional<FieldEffect> GetFieldEffect() const override { return FieldEffect::DATA_CRASH; }
};

/// Multiplies the score of plain tiles for a number of taps.
class Skill_Kirin : public InstantSkill {
public:
    void Activate(Player& player, Tile* tile) const override;

    int count = 0;
    float scoreBonus = 1;

private:
    void Parameters(SkillReader& r) override;
    std::optional<FieldEffect> GetFieldEffect() const override { return FieldEffect::KIRIN; }
};

/// Makes the enemy's next skill tile fizzle.
class Skill_Misty : public InstantSkill {
public:
    void Init(Player& player) const override;
    void Activate(Player& player, Tile* tile) const override;

    std::string enemyFieldEffect;

private:
    void Parameters(SkillReader& r) override;
    std::optional<FieldEffect> GetFieldEffect() const override { return FieldEffect::MISTY; }
};

/// For a while, whatever the enemy scores is scored here too.
class Skill_Kasi : public TileSkill {
public:
    void Init(Player& player) const override;

    float time = 0;
    std::string enemyFieldEffect;

private:
    void Parameters(SkillReader& r) override;
    std::optional<FieldEffect> GetFieldEffect() const override { return FieldEffect::KASI; }
    void Fire(Player& player, Tile& tile) const override;
    float GetDuration() const override { return time; }
};

/// Multiplies the teammates' energy gains for a while.
class Skill_LadyJOI : public TileSkill {
public:
    float time = 0;
    float powerBonus = 1;

private:
    void Parameters(SkillReader& r) override;
    void Fire(Player& player, Tile& tile) const override;
    float GetDuration() const override { return time; }
};

/// Raises the teammates' energy per second for the rest of the match. It adds up.
class Skill_Anubis : public TileSkill {
public:
    void Init(Player& player) const override;

    int energyValue = 0;
    std::string effectData;

private:
    void Parameters(SkillReader& r) override;
    void Fire(Player& player, Tile& tile) const override;
};

/// Adds a share of the score, which grows with the combo.
class Skill_Genius : public TileSkill {
public:
    float minValue = 0;
    float maxValue = 0;

private:
    void Parameters(SkillReader& r) override;
    std::optional<FieldEffect> GetFieldEffect() const override { return FieldEffect::GENIUS; }
    void Fire(Player& player, Tile& tile) const override;
};

/// Knocks a share off the enemy's score, and some steps off their combo.
class Skill_Thrasher : public TileSkill {
public:
    float part = 0;
    int accuracyDecreaseCount = 0;

private:
    void Parameters(SkillReader& r) override;
    void Fire(Player& player, Tile& tile) const override;
};
