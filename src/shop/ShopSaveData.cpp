/*
 * Carries the state of the running shop into the JSON of its save record. Serialize copies the
 * state out of the Shop singleton into a temporary ShopSaveData, and Fields binds each member to
 * its key. Heroes and the skin on sale go in as ids and not as pointers, so whoever reads the
 * record has to look them up again.
 */
#include "shop/ShopSaveData.h"

#include "core/definitions/HeroData.h"
#include "core/definitions/SkinData.h"
#include "engine/base/Record.h"
#include "shop/Shop.h"

namespace {

// Keeps the order of the list. Each pointer is dereferenced, so none may be null.
std::vector<std::string> IdsOf(const std::vector<const HeroData*>& heroes) {
    std::vector<std::string> ids;
    ids.reserve(heroes.size());
    for (const HeroData* hero : heroes) ids.push_back(hero->Id());
    return ids;
}

}  // namespace

void ShopSaveData::PersonalOffer::Fields(Record& r) {
    r("endTime", endTime)("chestId", chestId)("heroId", heroId)("count", count);
}

std::string ShopSaveData::Serialize() {
    Shop& shop = Shop::Instance();
    // Designated initialisers have to follow the order in which the header declares the members,
    // so a new member goes to the same place in both.
    return ToJson(ShopSaveData{
        .purgeTime = shop.PurgeTime(),
        .boostEnd = shop.BoostEnd(),
        .topFolderStart = shop.TopFolderStart(),
        .topFolderEnd = shop.TopFolderEnd(),
        .heroes = IdsOf(shop.Heroes()),
        .discardHeroes = IdsOf(shop.DiscardHeroes()),
        .dataLeaksCollected = shop.DataLeaksCollected(),
        .limitedChestsCount = shop.LimitedChestsCount(),
        .doubleChestsCount = shop.DoubleChestsCount(),
        .saleSkinId = shop.SaleSkin() ? std::optional(shop.SaleSkin()->ItemId()) : std::nullopt,
        .personalOffer = shop.GetPersonalOffer().SaveData(),
    });
}

// The keys are the saved format: under a changed key, the values in existing records are no longer
// found.
void ShopSaveData::Fields(Record& r) {
    r("purgeTime", purgeTime)("boostEnd", boostEnd)("topFolderStart", topFolderStart)("topFolderEnd", topFolderEnd);
    r("heroes", heroes)("discardHeroes", discardHeroes)("dataLeaksCollected", dataLeaksCollected);
    r("limitedChestsCount", limitedChestsCount)("doubleChestsCount", doubleChestsCount);
    r("saleSkinId", saleSkinId)("personalOffer", personalOffer);
}
