/*
 * Sums up the season pass in one button. Pass events and changes of the hero points lead to
 * Refresh, which redraws the step, its points and the warning marks, while Update handles only the
 * countdown.
 */
#include "seasonpass/ui/UIHeroPassProgress.h"

#include "core/UserData.h"
#include "core/definitions/ChestData.h"
#include "core/services/TimeString.h"
#include "seasonpass/HeroPass.h"
#include "shell/widgets/ProgressBar.h"

REGISTER_NODE(UIHeroPassProgress);

void UIHeroPassProgress::OnEnable() {
    HeroPass& pass = HeroPass::Instance();
    for (Event<>* change : {&pass.onRestart, &pass.onRewardCollected, &pass.onTasksChanged}) {
        change->Resubscribe(*this, [this] { Refresh(); });
    }
    UserData::Instance().onCurrencyChange.Resubscribe(*this, [this](Currency::Type type) {
        if (type == Currency::Type::HERO_POINTS) Refresh();
    });
    Refresh();
}

void UIHeroPassProgress::Update() {
    Button::Update();
    timer.SetText(TimeString::GetTimeStringShort(HeroPass::Instance().MonthTime() - UserData::Time()));
}

void UIHeroPassProgress::Refresh() {
    const HeroPass& pass = HeroPass::Instance();
    Find<ProgressBar>("progress").SetCount(std::max(pass.CurrentStepPoints(), 0), pass.StepPoints());

    Text& step = Find<Text>("step");
    step.SetActive(!pass.IsLastStep());
    step.SetText(pass.CurrentStepIdx());
    // On the last step the number is hidden and the final reward's chest icon is used instead, if
    // that reward is a chest.
    const ChestData* lastChest = pass.IsLastStep() ? pass.LastReward().GetChest() : nullptr;
    Find<Image>("lastStepIcon").SetSprite(lastChest ? lastChest->icon : "");
    RefreshWarnings();
}

void UIHeroPassProgress::RefreshWarnings() {
    const HeroPass& pass = HeroPass::Instance();
    // A season whose end has passed raises the same mark, even with no reward to collect.
    const bool isRewardWaiting = pass.HasReward() || pass.MonthTime() < UserData::Time();
    Find("icon").SetActive(!isRewardWaiting);
    Find("rewardWarning").SetActive(isRewardWaiting);
    // A waiting reward takes precedence: it hides both the plain icon and the mark for finished
    // tasks.
    Find("taskRewardWarning").SetActive(!isRewardWaiting && pass.HasTaskReward());
}
