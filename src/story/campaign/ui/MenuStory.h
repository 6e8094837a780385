#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/MenuBase.h"

/// The briefing of the campaign's current mission.
class MenuStory : public MenuBase {
public:
    /// Fills it from `PvE::Current`.
    void Init();

private:
    void Awake() override;
    void Update() override { RefreshEnergy(); }

    void InitStrength(int recommended);
    void RefreshEnergy();
    void OnBtnPlayClick();
    void OnBtnArchiveClick();

    Text& energy = Find<Text>("energy");
    Text& energyTimer = Find<Text>("energyTimer");
    Button& btnPlay = Find<Button>("btnPlay");
};
