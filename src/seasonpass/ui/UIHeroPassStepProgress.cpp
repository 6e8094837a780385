#include "seasonpass/ui/UIHeroPassStepProgress.h"

#include "core/UserData.h"
#include "seasonpass/HeroPass.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"

REGISTER_NODE(UIHeroPassStepProgress);

void UIHeroPassStepProgress::Awake() {
    BindButton(btnSkip, [this] { OnSkipClick(); });
    BindButton(btnPremium, [] { UI::Instance().ShowHeroPassPopup(); });
}

void UIHeroPassStepProgress::Refresh(const HeroPassStep& shownStep) {
    step = &shownStep;
    const int currentIdx = HeroPass::Instance().CurrentStepIdx();
    const bool isCurrent = step->Idx() == currentIdx;
    number.SetText(step->Idx() + 1);
    done.SetActive(step->Idx() < currentIdx);
    doneTrack.SetActive(step->Idx() < currentIdx);
    progress.SetActive(isCurrent);
    progress.SetFill(step->Progress());
    btnSkip.SetActive(isCurrent);
    if (isCurrent) btnSkip.SetPrice(Currency::Type::CHIPS, step->SkipPrice());
    RefreshPremium();
}

/// Marks how far the finished tasks would carry a player who turned premium now.
void UIHeroPassStepProgress::RefreshPremium() {
    const HeroPass& pass = HeroPass::Instance();
    const int points = pass.PremiumPoints();
    const int stepPoints = pass.Data().stepHeroPoints;
    const int lastIdx = pass.PremiumStepIdx() + 1;
    const bool wouldGain = !pass.IsPremium() && UserData::Instance().HeroPoints() < points;
    premium.SetActive(wouldGain && step->Idx() <= lastIdx);
    premium.SetFill(step->Idx() < lastIdx ? 1 : Fraction(points % stepPoints, stepPoints));
    // The crown marks where those points lead, and for a player who is premium already, where the pass stands.
    premiumMark.SetActive(step->Idx() == lastIdx);
    btnPremium.SetActive(!pass.IsPremium());
}

void UIHeroPassStepProgress::OnSkipClick() const {
    const int price = step->SkipPrice();
    if (!UserData::Instance().HasChips(price)) return UI::Instance().ShowNeedChips();
    // The season can end while the question is open, and then the price is no longer the one that was shown.
    const auto skip = [skipped = step, price] {
        if (skipped->Idx() == HeroPass::Instance().CurrentStepIdx() && skipped->SkipPrice() == price) skipped->Skip();
    };
    UI::Instance().ShowPopup(Tr("Heropass.SkipStep", price), skip, {});
}
