#pragma once

#include "match/skills/SkillData.h"

// Hero skills whose tile clears other tiles.

/// Clears its row and its column.
class Skill_Smoothie : public TileSkill {
private:
    void Fire(Player& player, Tile& tile) const override;
};

/// Clears both its diagonals.
class Skill_Rabbit : public TileSkill {
private:
    bool CanLandAt(Vec2i position) const override;
    void Fire(Player& player, Tile& tile) const override;
};

/// Lands at the side. Adds a share of the score and clears its row.
class Skill_Valkyrie : public TileSkill {
public:
    float part = 0;

private:
    void Parameters(SkillReader& r) override;
    TileList GetCandidates(const Field& field) const override;
    void Fire(Player& player, Tile& tile) const override;
    Tile& GetEffectTile(const Field& field, Tile& tile) const override;
};

/// Clears three rows, and for a while one enemy hero gains no energy by time.
class Skill_Milkybell : public TileSkill {
public:
    float epsBonusTime = 0;

private:
    void Parameters(SkillReader& r) override;
    bool CanLandAt(Vec2i position) const override;
    void Fire(Player& player, Tile& tile) const override;
    Tile& GetEffectTile(const Field& field, Tile& tile) const override;
};

/// A tile skill that is also seen to hit the enemy hero who stands opposite its own.
class DuellingSkill : public TileSkill {
public:
    void Init(Player& player) const override;

    std::string enemyEffect;

protected:
    void Parameters(SkillReader& r) override;
    void HitOppositeHero(const Player& player) const;

private:
    Hero* FindOppositeHero(const Player& player) const;
};

/// Clears the eight cells around it, and fires every other tile of its kind.
class Skill_Violet : public DuellingSkill {
private:
    bool CanLandAt(Vec2i position) const override;
    TileList GetCandidates(const Field& field) const override;
    void Fire(Player& player, Tile& tile) const override;
};

/// Clears the whole board. The other skill tiles go unfired, except those of `excludeSkill`.
class Skill_Lollipop : public DuellingSkill {
public:
    const SkillData* excludeSkill = nullptr;

private:
    void Parameters(SkillReader& r) override;
    std::optional<FieldEffect> GetFieldEffect() const override { return FieldEffect::LOLLIPOP; }
    void Fire(Player& player, Tile& tile) const override;
};

/// Gives energy to a teammate and clears its four neighbours.
class Skill_Issil : public TileSkill {
public:
    int powerValue = 0;

private:
    void Parameters(SkillReader& r) override;
    bool CanLandAt(Vec2i position) const override;
    void Fire(Player& player, Tile& tile) const override;
};

/// Clears its colour, and for a while one enemy hero gains no energy from tiles.
class Skill_Ragnorosa : public TileSkill {
public:
    float epmBonusTime = 0;

private:
    void Parameters(SkillReader& r) override;
    std::optional<FieldEffect> GetFieldEffect() const override { return FieldEffect::RAGNOROSA; }
    void Fire(Player& player, Tile& tile) const override;
};

/// Clears every lone tile and empties one enemy hero's energy.
class Skill_GunGirl : public TileSkill {
private:
    void Fire(Player& player, Tile& tile) const override;
};

/// Clears some lone tiles.
class Skill_Splash : public TileSkill {
public:
    int maxCount = 0;

private:
    void Parameters(SkillReader& r) override;
    void Fire(Player& player, Tile& tile) const override;
};
