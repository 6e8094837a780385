#pragma once

#include "matchflow/events/modes/TrialMode.h"

/// A big clear earns a firecracker tile, and every firecracker that goes off scores and pays a medal.
class TrialChineseNewYear : public TrialMode {
public:
    /// The smallest clear that earns one.
    static constexpr int BIG_CLEAR = 11;

    void OnFieldInit(Field& field) override;
    void OnFieldClearTiles(Field& field, const TileList& clearTiles) override;
    void OnFieldFillTiles(Field& field) override;
    void OnFieldCleanupStart(Field& field) override;
    void OnSkillActivated(const SkillData& skill, Player& player) override;

    int matchScore = 0;
    const SkillData* skillFirecracker = nullptr;

private:
    void Parameters(SkillReader& r) override;
    /// A medal for each firecracker of the device's player, whatever `medalsRatio` says.
    void AddReward(GameReward& reward) override;

    PerBoard<bool> needFirecracker;
};
