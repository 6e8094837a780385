// What the shop, the chests and the prize wheel take for granted about content/backend/catalog/.

#include "app/Game.h"
#include "backend/content/Catalog.h"
#include "content/ContentCheck.h"
#include "engine/base/Record.h"
#include "heroes/chests/Chests.h"
#include "playtest/Shortcuts.h"
#include "shop/ChipsDiscount.h"
#include "shop/Shop.h"
#include "shop/gifts/GiftData.h"
#include "shop/wheel/Reward28Days.h"

namespace {

// Fetches the whole catalog once per test and holds it against what the definitions, the shop and
// the prize wheel expect of it. The constructor runs after the base class has brought the game to
// the menu, and fills the list that the lookups search. A lookup that finds nothing records a
// failure and goes on, so one run can name several gaps. Ids are put together from definitions,
// arenas and slot numbers, which ties the catalog to the other files. The tests of the shop and
// the wheel also ask those classes themselves, since they work out offers and prizes of their own.
class CatalogCheck : public ContentCheck {
protected:
    CatalogCheck() {
        // The items arrive through a callback that writes into this object, so a test may read
        // them only after Settle.
        game.GetGame().GetPlatform().backend.GetCatalogItems(backend::Catalog::VERSION,
                                                             [this](const auto& answer) { items = answer; });
        game.Settle();
    }

    /// An empty item, and a failure, when there is none.
    CatalogItem Item(const std::string& id) const {
        // A linear search by exact id. If an id were listed twice, the first entry would be the
        // one checked.
        const auto item = std::ranges::find(items, id, &CatalogItem::itemId);
        if (item != items.end()) return *item;
        ADD_FAILURE() << "backend/catalog lacks " << id;
        // ADD_FAILURE does not leave the function, so the caller still gets an item. Its empty
        // itemId is how a caller tells a miss.
        return {};
    }

    void ExpectPrice(const std::string& id, const std::string& code) const {
        EXPECT_GT(Item(id).Price(code), 0) << "backend/catalog: " << id << " needs a price in " << code;
    }

    std::vector<CatalogItem> items;
};

TEST_F(CatalogCheck, EveryChestHasASoundTableInEveryArena) {
    for (int arena = 0; arena < Count(Data().arenas); ++arena) {
        for (const ChestData* chest : Data().chests) {
            // Arenas count from 0, so a stem "x" needs "x_0", "x_1" and so on, one item for each
            // arena.
            const CatalogItem item = Item(Format("{}_{}", chest->ItemStem(), arena));
            // Item has already reported the gap, and an empty item has no table to parse.
            if (item.itemId.empty()) continue;
            SCOPED_TRACE("backend/catalog/chests.json: " + item.itemId);
            EXPECT_TRUE(item.HasTag("chest") && item.container && !item.bundle);
            // Compares pointers: the item must lead back to the very definition that its id was
            // made from.
            EXPECT_EQ(ShopData::Chest{item}.GetChestData(), chest);
            const auto table = FromJson<Chests::OpenData>(item.customData);
            // Strictly greater, so that at least one card is left that is neither rare nor
            // legendary. With 7 rare and 3 legendary cards, 10 in all fails and 11 passes.
            EXPECT_GT(table.cardsCount, table.rareCardsCount + table.legendaryCardsCount);
            // In these ranges equal ends pass and mean a fixed amount.
            EXPECT_LE(table.goldMin, table.goldMax);
            EXPECT_LE(table.chipsMin, table.chipsMax);
            EXPECT_LE(table.uniqueCardsMin, table.uniqueCardsMax);
            EXPECT_LE(table.uniqueRareCardsMin, table.uniqueRareCardsMax);
        }
        // Slots count from 1. The first CHEST_SLOTS numbers need a price in CH, also as discounts,
        // and the next CHEST_SLOTS numbers one in MD. If there were 3 slots, slot 1 would check
        // chest1, discount_chest1 and chest4.
        for (int slot = 1; slot <= Shop::CHEST_SLOTS; ++slot) {
            ExpectPrice(Format("chest{}_{}", slot, arena), "CH");
            ExpectPrice(Format("discount_chest{}_{}", slot, arena), "CH");
            ExpectPrice(Format("chest{}_{}", Shop::CHEST_SLOTS + slot, arena), "MD");
        }
    }
}

TEST_F(CatalogCheck, EveryOfferIsListedAndNoneIsFreeEvenAtADiscount) {
    const Shop& shop = Shop::Instance();
    constexpr int PACK_SLOTS = 3;
    for (const int packs : {Count(shop.Gold()), Count(shop.Chips()), Count(shop.Medals())}) {
        EXPECT_GE(packs, PACK_SLOTS) << "backend/catalog/shop.json: packs of gold, chips and medals";
    }
    // Twins are matched by position and amount, so a different order or length fails as well as a
    // missing pack.
    EXPECT_TRUE(
        std::ranges::equal(shop.Gold(), shop.DiscountGold(), {}, &ShopData::Gold::Amount, &ShopData::Gold::Amount))
        << "backend/catalog/shop.json: each pack of gold needs a discount twin";
    for (const auto& packs : {shop.Gold(), shop.DiscountGold()}) {
        for (const ShopData::Gold& pack : packs) ExpectPrice(pack.item.itemId, "CH");
    }

    for (int slot = 0; slot < DataLeak::FREE_SLOTS; ++slot) {
        const std::optional<DataLeak> card = DataLeak::InSlot(slot);
        EXPECT_TRUE(card && card->itemCount > 0) << "backend/catalog/shop.json: free daily card " << slot;
    }
    // The price hangs on the tier's card item, so heroes of one tier check the same entry again.
    for (const HeroData* hero : Data().heroes) ExpectPrice("dataleaks_" + hero->tier->cardItemId, "GL");
    // The result is dropped on purpose: the lookup itself fails when the gift is not listed.
    for (const GiftData* gift : Data().gifts) Item(gift->id);
    ExpectPrice("giftbox", "MD");

    // What follows is about prices under a discount. Without an active one it would prove nothing,
    // hence the ASSERT.
    StartDiscount();
    ASSERT_TRUE(ChipsDiscount::Instance().IsActive());
    EXPECT_GT(ShopPurchases::GiftboxPrice(), 0) << "backend/catalog/shop.json: giftbox";
    for (const CatalogItem& skin : shop.SkinItems()) {
        if (skin.bundle) continue;
        // Looks at the result of Apply, so a positive price that the discount brings down to 0
        // fails too.
        EXPECT_GT(ChipsDiscount::Instance().Apply(skin.Price("CH")), 0) << "backend/catalog/shop.json: " << skin.itemId;
    }
}

TEST_F(CatalogCheck, EveryPrizeOfTheWheelIsSomethingAndCanBeDrawn) {
    const Reward28Days& wheel = Reward28Days::Instance();
    // Prizes are numbered from 1, and the last number is PrizesCount itself.
    for (int number = 1; number <= wheel.PrizesCount(); ++number) {
        const WheelReward prize = wheel.GetRewardByIndex(number);
        EXPECT_TRUE(prize.chest || prize.skin || prize.FirstAmount().second > 0)
            << "backend/catalog/wheel.json: " << number;
        EXPECT_GT(wheel.GetItemCount(number), 0) << "backend/title/reward28.json: " << number;
    }
    // Numbers drawn from other documents must stay within the same range from 1 to PrizesCount.
    const auto isPrize = [&](int number) { return number >= 1 && number <= wheel.PrizesCount(); };
    EXPECT_TRUE(std::ranges::all_of(wheel.AvailableItems(), isPrize)) << "backend/title/reward28.json";
    for (const auto& decoys : {Data().shop->commonRewards, Data().shop->rareRewards}) {
        // The test for emptiness is needed, because all_of is true for an empty list.
        EXPECT_TRUE(!decoys.empty() && std::ranges::all_of(decoys, isPrize)) << "definitions/shop.json";
    }
    EXPECT_GT(wheel.GetCurrentPrice(), 0) << "backend/title/reward28.json";
}

}  // namespace
