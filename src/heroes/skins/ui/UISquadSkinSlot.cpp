/*
 * Fills the base card first, then writes the hero's name into its title.
 */
#include "heroes/skins/ui/UISquadSkinSlot.h"

#include "core/definitions/HeroData.h"

REGISTER_NODE(UISquadSkinSlot);

void UISquadSkinSlot::Init(const SkinData& skin, Currency::Type offeredFor) {
    UIProfileSkinSlot::Init(skin, offeredFor);
    title.SetText(skin.hero->heroName);
}
