#pragma once

#include "match/board/Tile.h"

/// A cell of the board that the player sees. Its tile takes time to fall, whether or not anything draws it, and what
/// happens to it is passed on to the board's `FieldView`.
class TileLocal : public Tile {
public:
    using Tile::Tile;

    /// How far the falling tile still is from its cell, in cells.
    Vec2 FallOffset() const { return fallOffset; }
    bool IsGray() const { return isGray; }

    void AssignSkill(const SkillData* skill) override;
    void Restart() override;
    void Destroy() override;
    void MoveFrom(Vec2i from) override;
    void Update(float deltaTime) override;
    void SetGray(bool value) override { isGray = value; }
    void StartClearAnim(const std::string& effect) override;
    void PlayEffect(const std::string& effect) override;
    void PlayEffectParticle(const std::string& effect, const Tile& start) override;
    Node* GetNode() const override;

private:
    void SwapEffectTarget(const Tile& src) override;

    Vec2 fallOffset;
    bool isGray = false;
};
