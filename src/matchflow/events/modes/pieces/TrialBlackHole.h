#pragma once

#include "matchflow/events/modes/TrialMode.h"

/// Hero skills feed a black hole in the middle of each board. Full, it swallows the tiles around it and scores.
class TrialBlackHole : public TrialMode {
public:
    void OnFieldInit(Field& field) override;
    void OnSkillActivated(const SkillData& skill, Player& player) override;

    int matchScore = 0;
    const SkillData* skillBlackHole = nullptr;

private:
    void Parameters(SkillReader& r) override;

    PerBoard<Tile*> holes;
};
