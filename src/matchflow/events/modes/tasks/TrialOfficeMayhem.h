#pragma once

#include "matchflow/events/modes/TrialMode.h"

/// The local board is grey. Clears at the top combo step count towards medals, which only a victory pays.
class TrialOfficeMayhem : public TrialMode {
public:
    static constexpr int TOP_COMBO_STEP = 4;
    static constexpr int CLEARS_PER_MEDAL = 5;

    void OnFieldInit(Field& field) override;
    void OnFieldClearTiles(Field& field, const TileList& clearTiles) override;

    int winMedals = 0;
    int maxMedals = 0;

private:
    void Parameters(SkillReader& r) override;
    void AddReward(GameReward&) override {}
    void OnWin(GameReward& reward) override { AddMedals(reward, std::min(medalsCount + winMedals, maxMedals)); }

    int tilesCount = 0;  ///< The clears counted towards the next medal.
};
