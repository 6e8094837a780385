/*
 * Shows the given hero's name plate and profile animation, replacing the previous hero's.
 */
#include "story/dossier/ui/FrameHeroFullscreen.h"

#include "core/definitions/HeroData.h"
#include "heroes/ui/UINewHeroName.h"

REGISTER_NODE(FrameHeroFullscreen);

void FrameHeroFullscreen::Init(const HeroData& heroData) {
    Find<UINewHeroName>("heroName").Init(heroData);
    anim.SetData(heroData.profileAnim);
}
