/*
 * Shows neither bar nor done mark before the last step, then the bar until its points are full,
 * and then the mark.
 */
#include "seasonpass/ui/UIHeroPassSafeProgress.h"

#include "seasonpass/HeroPass.h"

REGISTER_NODE(UIHeroPassSafeProgress);

void UIHeroPassSafeProgress::Refresh() {
    const HeroPass& pass = HeroPass::Instance();
    const bool isFull = pass.CurrentStepPoints() >= pass.StepPoints();
    done.SetActive(pass.IsLastStep() && isFull);
    progress.SetActive(pass.IsLastStep() && !isFull);
    progress.SetCount(std::max(pass.CurrentStepPoints(), 0), pass.StepPoints());
    hint.SetKey("Heropass.SafeHint", pass.Data().lastStepHeroPoints);
}
