#pragma once

#include "engine/anim/Skeleton.h"
#include "matchflow/events/modes/pieces/TrialSpring.h"
#include "matchflow/events/widgets/TrialWidget.h"

/// The local basket, full of flowers or refilling. Taps go through it, to the basket's tiles.
class UIGameBasket : public ModeWidget<TrialSpring> {
private:
    void Init() override;
    void SetState(bool isFull);

    Skeleton& anim = Find<Skeleton>("anim");
};
