#pragma once

#include "engine/base/DateTime.h"
#include "engine/ui/Image.h"
#include "match/board/Tile.h"
#include "matchflow/game/UIHeroStats.h"
#include "matchflow/tutorial/ui/TutorialStep.h"

// The lessons that are given during a duel. The match runs on while they point, so they follow the board.

/// The first tap: finds a group of its own to point at.
class TutorialStep_Match : public TutorialStep {
public:
    void Init(const TutorialTarget& target) override;

private:
    void Update() override;
    bool IsOverHole(Vec2 point) const override;
    Rect HoleRect() const override;
    /// The group's first cell takes the tap, though the pointer shows its middle one.
    void ClickTarget(Node& pressed) override;

    /// Returns the cell to point at, or null on a board without a group.
    Node* InitTargetGroup();

    const std::vector<Image*> tiles = Find("tiles").Children<Image>();
    TileList targetGroup;
};

/// Energy: shows the live bar of the hero whom the target tile has charged.
class TutorialStep_MatchHero : public TutorialStep {
public:
    void Init(const TutorialTarget& target) override;

private:
    void OnDisable() override { stats.Clear(); }

    UIHeroStats& stats = Find<UIHeroStats>("stats");
};

/// Skills: points at the tile that has just received one, wherever it falls.
class TutorialStep_Skill : public TutorialStep {
public:
    void Init(const TutorialTarget& target) override;

private:
    void Update() override;

    Image& tileIcon = Find<Image>("tileIcon");
    Image& skillIcon = Find<Image>("skillIcon");
    // Together they tell the skill's tile from every other.
    const SkillData* skill = nullptr;
    TimeSpan skillTime;
};
