#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Hero;

/// The energy bar of one of the player's heroes. It lights up while the hero's skill is at work.
class UIHeroStats : public Node {
public:
    /// Follows the hero's energy until `Clear` or the next `Init`.
    void Init(Hero& shownHero);
    void Clear();
    const Hero* GetHero() const { return hero; }

    /// `duration` is in seconds, or `MatchView::ONCE` or `MatchView::UNTIL_STOPPED`.
    void PlayEffect(float duration);
    /// Lets the effect finish its cycle and fade.
    void StopEffect();

private:
    void OnEnergyChange();
    std::string InHeroColor(const std::string& animation) const;

    Skeleton& anim = Find<Skeleton>("anim");
    Node& iconGround = Find("iconGround");
    Image& icon = Find<Image>("icon");
    Node& powerBack = Find("powerBack");
    Image& power = Find<Image>("power");
    Text& powerValue = Find<Text>("powerValue");

    const Hero* hero = nullptr;
    /// Owns the subscription to the present hero.
    Lifetime binding;
    RoutineHandle effectEnd;
};
