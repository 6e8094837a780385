#pragma once

#include "engine/anim/Skeleton.h"
#include "matchflow/events/modes/tasks/TrialMagic.h"
#include "matchflow/events/widgets/TrialWidget.h"
#include "shell/widgets/ProgressBar.h"

/// The local cauldron: a brew of the colour that it asks for, how full it is, the next colour, and its spells.
class UIGameCauldron : public ModeWidget<TrialMagic> {
private:
    void Init() override;
    /// Shows the task's colours; the rig has a skin for each.
    void SetTask();
    void UpdateTask();
    void PlaySpell(TrialMagic::Spell spell);

    Skeleton& anim = Find<Skeleton>("anim");
    Skeleton& effectAnim = Find<Skeleton>("effectAnim");
    ProgressBar& progress = Find<ProgressBar>("progress");
    Image& element = Find<Image>("element");
    Image& nextElement = Find<Image>("nextElement");
};
