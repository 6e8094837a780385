/*
 * Keeps the parsed roll tables by catalog item id and looks one up by chest and arena. `Init` has
 * to fill them before `GetData` can find any.
 */
#include "heroes/chests/Chests.h"

#include "core/UserData.h"
#include "core/definitions/ChestData.h"
#include "engine/base/Log.h"
#include "engine/base/Record.h"

void Chests::OpenData::Fields(Record& r) {
    r("goldMin", goldMin)("goldMax", goldMax)("chipsMin", chipsMin)("chipsMax", chipsMax);
    r("cardsCount", cardsCount)("rareCardsCount", rareCardsCount)("legendaryCardsCount", legendaryCardsCount);
    r("uniqueCardsMin", uniqueCardsMin)("uniqueCardsMax", uniqueCardsMax);
    r("uniqueRareCardsMin", uniqueRareCardsMin)("uniqueRareCardsMax", uniqueRareCardsMax);
}

void Chests::Init(const std::vector<CatalogItem>& chestItems) {
    // A repeated `Init` replaces the old tables instead of merging with them.
    tables.clear();
    for (const CatalogItem& item : chestItems) tables[item.itemId] = FromJson<OpenData>(item.customData);
}

Chests::OpenData Chests::GetData(const ChestData& chestData) const {
    // A stem "wood" and an arena id of 3 give "wood_3". The arena is read on each call, so the
    // same chest can yield another table later.
    const std::string itemId = Format("{}_{}", chestData.ItemStem(), UserData::Instance().ArenaId());
    if (const auto table = tables.find(itemId); table != tables.end()) return table->second;

    Log::Error("The catalog has no chest table {}", itemId);
    return {};
}
