/*
 * Sets picture, grey and scale anew for either outcome, so a reused figure keeps nothing of the
 * last match.
 */
#include "matchflow/result/UIResultHero.h"

#include "core/definitions/SkinData.h"
#include "core/player/Hero.h"

REGISTER_NODE(UIResultHero);

void UIResultHero::Init(const Hero& hero, bool isVictory) {
    constexpr float LOSER_SCALE = 0.9f;
    icon.SetSprite(hero.Skin()->largeIcon);
    icon.SetGray(!isVictory);
    icon.SetScale(isVictory ? 1 : LOSER_SCALE);
    rank.SetSprite(hero.Rank().icon);
}
