/*
 * Answers questions about a skin by joining its own fields with its hero, the player's data and
 * the shop's items, which are found by the id that ItemId builds.
 */
#include "core/definitions/SkinData.h"

#include "core/UserData.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Math.h"
#include "shop/Shop.h"

std::string CollectionData::Name() const {
    return Tr("Collection." + id);
}

std::string SkinData::SkinName() const {
    if (IsBase()) return Tr("Skin.base");
    return IsAlt() ? Tr("Skin.alt") : collection->Name();
}

std::string SkinData::ItemId() const {
    return hero->Id() + "_" + id;
}

bool SkinData::IsAvailable() const {
    const Hero* owner = UserData::Instance().FindAvailableHero(hero->Id());
    return owner && owner->HasSkin(this);
}

int SkinData::GetPrice(Currency::Type currency) const {
    const auto& items = Shop::Instance().SkinItems();
    const auto item = std::ranges::find(items, ItemId(), &CatalogItem::itemId);
    return item == items.end() ? 0 : item->Price(Currency::GetCode(currency));
}

int SkinData::ImprovePercent() const {
    const Hero* owner = UserData::Instance().FindAvailableHero(hero->Id());
    // Without the hero, the comparison starts at level 0 of the base tier.
    const TierData& tier = owner ? owner->Rank() : *hero->tier;
    const int level = owner ? owner->Level() : 0;
    const float elementGain = tier.GetElementBonus(level + LEVEL_BONUS) / tier.GetElementBonus(level);
    const float collectionGain = tier.GetCollectionBonus(level + LEVEL_BONUS) / tier.GetCollectionBonus(level);
    // Averages the two gains: bonuses rising from 4 to 6 and from 10 to 13 give (1.5 + 1.3) * 0.5
    // * 100 = 140. Both divisors are at least 1.
    return RoundToInt((elementGain + collectionGain) * 0.5f * 100);
}
