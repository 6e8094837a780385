#pragma once

#include "matchflow/events/modes/TrialMode.h"

/// Pumpkins sink down the local board and burst at the bottom into candies, which score when they are cleared.
class TrialHalloween : public TrialMode {
public:
    void OnFieldInit(Field& field) override;
    void OnFieldIdle(Field& field) override;
    void OnFieldClearTiles(Field& field, const TileList& clearTiles) override;
    void OnFieldFillTiles(Field& field) override;

    const SkillData* candySkill = nullptr;
    const ElementData* elementPumpkin = nullptr;
    const ElementData* elementCandy = nullptr;
    int matchScore = 0;  ///< For each candy.
    // A pumpkin is added when the board is short of both.
    int minPumpkinsCount = 0;
    int minCandiesCount = 0;
    int candiesPerPumpkin = 0;
    std::string pumpkinSoundAsset;

private:
    void Parameters(SkillReader& r) override;

    void AddPumpkin(Field& field) const;
    void AddCandy(Field& field) const;
    /// The stacks of pumpkins that rest on the bottom row.
    TileList GetClearPumpkins(const Field& field) const;

    int candiesNeeded = 0;
};
