/*
 * Runs the season's reward track for as long as it is on screen. Init subscribes to the pass and
 * to the hero points, builds the rows and scrolls to the player's place; each event then redraws
 * rows, safe and activation button together. Clear ends the subscriptions and destroys the rows,
 * so each Init needs a Clear before the next.
 */
#include "seasonpass/ui/UIHeroPassRewardsPage.h"

#include "core/UserData.h"
#include "seasonpass/HeroPass.h"
#include "seasonpass/ui/UIHeroPassStep.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"

REGISTER_NODE(UIHeroPassRewardsPage);

void UIHeroPassRewardsPage::Awake() {
    BindButton(Find<Button>("btnSafe"), [] { HeroPass::Instance().CollectLastReward(); });
    BindButton(btnActivate, [] { UI::Instance().ShowHeroPassPopup(); });
}

void UIHeroPassRewardsPage::Init() {
    HeroPass& pass = HeroPass::Instance();
    UserData::Instance().onCurrencyChange.Subscribe(visit, [this](Currency::Type type) {
        // Other currencies don't move the track, so their changes cause no redraw.
        if (type == Currency::Type::HERO_POINTS) Refresh();
    });
    pass.onPremiumChanged.Subscribe(visit, [this] { Refresh(); });
    pass.onRewardCollected.Subscribe(visit, [this] { Refresh(); });
    pass.onRestart.Subscribe(visit, [this] {
        Refresh();
        scroll.SetProgress(1);
    });
    Refresh();
    // Needs the rows that Refresh has just made, because it centers on one of them.
    ScrollToCurrentStep();
}

void UIHeroPassRewardsPage::Clear() {
    // Ends the subscriptions that Init tied to this lifetime.
    visit.RenewLife();
    steps.DestroyChildren();
}

void UIHeroPassRewardsPage::Refresh() {
    RefreshSteps();
    RefreshSafe();
    RefreshActivate();
}

void UIHeroPassRewardsPage::RefreshActivate() {
    btnActivate.SetActive(!HeroPass::Instance().IsPremium());
}

void UIHeroPassRewardsPage::RefreshSteps() {
    steps.Populate<UIHeroPassStep>(HeroPass::Instance().Data().steps,
                                   [](UIHeroPassStep& row, const HeroPassStep& step) { row.Refresh(step); });
}

void UIHeroPassRewardsPage::RefreshSafe() {
    safeProgress.Refresh();
    const std::string animation = HeroPass::Instance().IsPremium() ? "folder" : "close";
    // Refresh runs on many events, and playing the same animation again would restart it each
    // time.
    if (safe.CurrentAnimation() != animation) safe.Play(animation, true);
}

void UIHeroPassRewardsPage::ScrollToCurrentStep() {
    const HeroPass& pass = HeroPass::Instance();
    // On the last step no row is looked up; offset 0 shows the safe's end of the track.
    scroll.SetOffset(pass.IsLastStep() ? 0 : scroll.OffsetCentering(steps.Child(pass.CurrentStepIdx() - 1)));
}
