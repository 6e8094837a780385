/*
 * Shows the mark if at least one of the hero's skins is of the season, and picks its animation by
 * the skin worn.
 */
#include "heroes/ui/UIPartyMark.h"

#include <algorithm>

#include "core/UserData.h"
#include "heroes/skins/SkinRules.h"

REGISTER_NODE(UIPartyMark);

void UIPartyMark::Refresh(const HeroData& heroData) {
    const auto isOfSeason = [](const SkinData* skin) { return SkinRules::IsOfSeason(*skin->collection); };
    SetActive(std::ranges::any_of(heroData.skins, isOfSeason));
    if (!ActiveSelf()) return;

    const Hero* hero = UserData::Instance().FindAvailableHero(heroData.Id());
    // A hero who isn't found is null here and gets "passive".
    Play(hero && isOfSeason(hero->Skin()) ? "active" : "passive", true);
}
