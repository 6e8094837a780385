#pragma once

#include "matchflow/events/modes/TrialMode.h"

/// Clears charge a coil on each board, which discharges into a random hero. Only the result pays medals.
class TrialRawPower : public TrialMode {
public:
    void OnFieldInit(Field& field) override;
    void OnSkillActivated(const SkillData& skill, Player& player) override;

    const SkillData* skillTesla = nullptr;
    int winMedals = 0;
    int loseMedals = 0;
    int bonusScore = 0;

    /// The local coil has discharged into this hero: null when no hero of the hand uses energy.
    Event<const Hero*> onDischarge;

private:
    void Parameters(SkillReader& r) override;
    void OnWin(GameReward& reward) override { AddMedals(reward, winMedals); }
    void OnLose(GameReward& reward) override { AddMedals(reward, loseMedals); }
};
