/*
 * Fills the card from the hero's definition.
 */
#include "shell/identity/UICardIcon.h"

#include "core/GameData.h"
#include "engine/assets/TextTable.h"

REGISTER_NODE(UICardIcon);

void UICardIcon::Init(const HeroData& data, int rankOffset, int lvl) {
    const auto& tiers = GameData::Instance().tiers;
    const int tierIdx = static_cast<int>(data.tier->rarity) + rankOffset;
    // A rarity of 2 with an offset of 1 gives `tiers[3]`; beyond either end the rank image stays
    // as it was.
    if (tierIdx >= 0 && tierIdx < Count(tiers)) rank.SetSprite(tiers[tierIdx]->icon);
    ground.SetColor(data.element->statColor);
    icon.SetSprite(data.cardIcon);
    level.SetKey("HeroLevel.Short", lvl);
}
