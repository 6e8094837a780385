#include "heroes/chests/Chests.h"

#include <algorithm>

#include "core/UserData.h"
#include "engine/base/Log.h"
#include "engine/base/Record.h"
#include "heroes/chests/ChestData.h"

void Chests::OpenData::Fields(Record& r) {
    r("goldMin", goldMin)("goldMax", goldMax)("chipsMin", chipsMin)("chipsMax", chipsMax);
    r("cardsCount", cardsCount)("rareCardsCount", rareCardsCount)("legendaryCardsCount", legendaryCardsCount);
    r("uniqueCardsMin", uniqueCardsMin)("uniqueCardsMax", uniqueCardsMax);
    r("uniqueRareCardsMin", uniqueRareCardsMin)("uniqueRareCardsMax", uniqueRareCardsMax);
}

Chests::OpenData Chests::GetData(const ChestData& chestData) const {
    const std::string itemId = Format("{}_{}", chestData.ItemStem(), UserData::Instance().ArenaId());
    const auto item = std::ranges::find(items, itemId, &CatalogItem::itemId);
    if (item != items.end()) return FromJson<OpenData>(item->customData);

    Log::Error("The catalog has no chest table {}", itemId);
    return {};
}
