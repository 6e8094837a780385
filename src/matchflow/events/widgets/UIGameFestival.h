#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "matchflow/events/modes/TrialMode.h"
#include "matchflow/events/widgets/TrialWidget.h"

/// What every event brings to the screen: its background, its weather over the arena (snow, petals, a salute), its
/// fireworks, and a tally of what it counts.
class UIGameFestival : public ModeWidget<TrialMode> {
private:
    void Init() override;
    void Update() override;

    Skeleton& ambience = Find<Skeleton>("ambience");
    Node& tally = Find("tally");
    Image& icon = Find<Image>("icon");
    Text& count = Find<Text>("count");

    int shownCount = 0;
};
