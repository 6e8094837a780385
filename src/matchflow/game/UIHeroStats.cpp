/*
 * Binds one bar to one hero: Init takes its look from the hero's element and redraws the fill at
 * each energy change, until Clear drops the subscription.
 */
#include "matchflow/game/UIHeroStats.h"

#include "core/definitions/ElementData.h"
#include "core/player/Hero.h"
#include "match/MatchView.h"

REGISTER_NODE(UIHeroStats);

namespace {

constexpr const char* AT_REST = "passive";

}  // namespace

void UIHeroStats::Init(Hero& shownHero) {
    Clear();
    hero = &shownHero;
    const ElementData& element = *hero->Element();
    icon.SetSprite(hero->Icon());
    iconGround.SetColor(element.statColor);
    power.SetColor(element.statColor);
    powerBack.SetColor(element.statBackColor);
    powerValue.SetActive(hero->MaxEnergy() > 0);
    anim.Play(AT_REST, true);

    shownHero.onEnergyChange.Subscribe(binding, [this] { OnEnergyChange(); });
    OnEnergyChange();
}

void UIHeroStats::Clear() {
    hero = nullptr;
    binding.RenewLife();
    effectEnd.Stop();
}

void UIHeroStats::OnEnergyChange() {
    power.SetFill(hero->EnergyRate());
    // Truncating keeps 100% for a full bar: a rate of 0.999 shows 99%.
    powerValue.SetText(Format("{}%", TruncateToInt(hero->EnergyRate() * 100)));
}

void UIHeroStats::PlayEffect(float duration) {
    // The timer of an earlier effect would otherwise stop this one too soon.
    effectEnd.Stop();
    anim.Play(InHeroColor("start_"));
    anim.Queue(InHeroColor("active_"), duration != MatchView::ONCE);
    // For ONCE, the fade is queued right behind a single active cycle. Otherwise that cycle loops
    // until StopEffect is called, by the timer below if the duration is positive.
    if (duration == MatchView::ONCE) StopEffect();
    if (duration > 0) effectEnd = After(duration, [this] { StopEffect(); });
}

void UIHeroStats::StopEffect() {
    anim.Queue(InHeroColor("fin_"));
    anim.Queue(AT_REST, true);
}

std::string UIHeroStats::InHeroColor(const std::string& animation) const {
    return animation + hero->Element()->animNameSuffix;
}
