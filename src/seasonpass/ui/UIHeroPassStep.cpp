/*
 * Passes one step to all three parts of the row.
 */
#include "seasonpass/ui/UIHeroPassStep.h"

REGISTER_NODE(UIHeroPassStep);

void UIHeroPassStep::Refresh(const HeroPassStep& step) {
    freeReward.Refresh(step);
    premiumReward.Refresh(step);
    progress.Refresh(step);
}
