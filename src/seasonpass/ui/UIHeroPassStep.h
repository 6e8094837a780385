#pragma once

#include "seasonpass/ui/UIHeroPassStepProgress.h"
#include "seasonpass/ui/UIHeroPassStepReward.h"

/// One row of the season pass: the free reward, the track and the premium reward.
class UIHeroPassStep : public Node {
public:
    void Refresh(const HeroPassStep& step);

private:
    UIHeroPassStepReward& freeReward = Find<UIHeroPassStepReward>("freeReward");
    UIHeroPassStepReward& premiumReward = Find<UIHeroPassStepReward>("premiumReward");
    UIHeroPassStepProgress& progress = Find<UIHeroPassStepProgress>("progress");
};
