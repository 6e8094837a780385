/*
 * Builds a daily card from its slot number and the shop's current rotation. InSlot picks a free
 * grant or one of the day's heroes, derives the catalog id from it, and reads count and price from
 * the matching item.
 */
#include "shop/DataLeak.h"

#include <algorithm>

#include "core/definitions/ItemIds.h"
#include "core/definitions/TierData.h"
#include "engine/base/Math.h"
#include "shop/Shop.h"

namespace {

struct FreeGrant {
    const char* name;
    Currency::Type currency;
};

// The index is the slot number, which the collected list also stores, so the order matters. The
// name completes the catalog id, as in dataleaks_gold.
constexpr FreeGrant FREE_GRANTS[DataLeak::FREE_SLOTS] = {
    {"gold", Currency::Type::GOLD},
    {"chips", Currency::Type::CHIPS},
    {"arena_tickets", Currency::Type::TICKETS_ARENA},
};

// A bundle names an item once per copy, so the number of equal ids is the quantity.
int CountBundled(const CatalogItem& item, const std::string& itemId) {
    return item.bundle ? static_cast<int>(std::ranges::count(item.bundle->bundledItems, itemId)) : 0;
}

int CountGoods(const CatalogItem& item, const DataLeak& leak) {
    if (leak.hero) return CountBundled(item, leak.hero->tier->cardItemId);
    if (leak.currency == Currency::Type::TICKETS_ARENA) return CountBundled(item, ItemIds::ARENA_TICKET);
    return item.BundledAmount(Currency::GetCode(leak.currency));
}

}  // namespace

std::optional<DataLeak> DataLeak::InSlot(int slot) {
    const Shop& shop = Shop::Instance();
    if (slot >= FREE_SLOTS + Count(shop.Heroes())) return std::nullopt;

    DataLeak leak;
    leak.slot = slot;
    if (slot < FREE_SLOTS) {
        leak.currency = FREE_GRANTS[slot].currency;
    } else {
        // Slot 4 gives the second hero; the check at the top keeps the index inside the list.
        leak.hero = shop.Heroes()[slot - FREE_SLOTS];
    }
    leak.itemId = "dataleaks_" + (leak.hero ? leak.hero->tier->cardItemId : FREE_GRANTS[slot].name);

    const auto item = std::ranges::find(shop.DataLeaksItems(), leak.itemId, &CatalogItem::itemId);
    if (item == shop.DataLeaksItems().end()) return std::nullopt;
    leak.itemCount = CountGoods(*item, leak);
    leak.price = item->Price("GL");
    return leak;
}

bool DataLeak::IsCollected() const {
    return std::ranges::count(Shop::Instance().DataLeaksCollected(), slot) > 0;
}
