#pragma once

#include "matchflow/events/modes/TrialMode.h"

/// Every column of the local board holds a present. Opened, it becomes a prize, which pays when it reaches the bottom.
/// `medalsCount` is the medals so collected.
class TrialChristmas : public TrialMode {
public:
    void OnFieldInit(Field& field) override;
    void OnFieldIdle(Field& field) override;
    void OnFieldFillTiles(Field& field) override;

    int goldPerTile = 0;
    int chipsPerTile = 0;
    int medalsPerTile = 0;
    const ElementData* elementChip = nullptr;
    const ElementData* elementCoal = nullptr;
    const ElementData* elementCredit = nullptr;
    const ElementData* elementMedal = nullptr;
    const ElementData* elementRocket = nullptr;
    const ElementData* elementPresent = nullptr;
    const SkillData* skillPresent = nullptr;

private:
    void Parameters(SkillReader& r) override;
    void AddReward(GameReward& reward) override;

    void InitPresents(Field& field) const;
    bool IsPrize(const Tile& tile) const;

    int rewardGold = 0;
    int rewardChips = 0;
};
