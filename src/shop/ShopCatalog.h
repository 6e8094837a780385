#pragma once

#include <string_view>
#include <vector>

#include "core/definitions/ShopData.h"

/// The backend's catalog, sorted into the shop's kinds of offer by item id. It does not change after the login.
class ShopCatalog {
public:
    void InitItems(const std::vector<CatalogItem>& items);
    /// Throws RecordError unless every chest on offer names a known chest, as the screens count on.
    void RequireKnownChests() const;

    // In the order of their ids.
    const std::vector<ShopData::Gold>& Gold() const { return gold; }
    const std::vector<ShopData::Gold>& DiscountGold() const { return discountGold; }
    const std::vector<ShopData::Chips>& Chips() const { return chips; }
    const std::vector<ShopData::Medals>& Medals() const { return medals; }
    const std::vector<ShopData::Chest>& Chests() const { return chests; }

    // In the catalog's order.
    const std::vector<CatalogItem>& SkinItems() const { return skinItems; }
    const std::vector<CatalogItem>& DataLeaksItems() const { return dataLeaksItems; }

    // An item that the catalog lacks has no id and no prices.
    const CatalogItem& FadsItem() const { return fadsItem; }
    const CatalogItem& SkinGeneratorItem() const { return skinGeneratorItem; }
    const CatalogItem& AllScenesItem() const { return allScenesItem; }
    const CatalogItem& GiftboxItem() const { return giftboxItem; }

    /// `DiscountGold` while the chips discount runs, else `Gold`.
    const std::vector<ShopData::Gold>& GoldOnSale() const;

    // These look in the player's arena, and give null when it has no such offer.
    /// The entry of `Chests` whose id is `stem`, "_" and the arena.
    const ShopData::Chest* FindChest(std::string_view stem) const;
    const ShopData::Chest* BoostChest() const;
    const ShopData::Chest* TopChest() const;

private:
    void AddOffer(const CatalogItem& item);
    CatalogItem* SingleOffer(std::string_view itemId);

    std::vector<ShopData::Gold> gold;
    std::vector<ShopData::Gold> discountGold;
    std::vector<ShopData::Chips> chips;
    std::vector<ShopData::Medals> medals;
    std::vector<ShopData::Chest> chests;
    std::vector<ShopData::Chest> boostChests;
    std::vector<ShopData::Chest> topChests;
    std::vector<CatalogItem> skinItems;
    std::vector<CatalogItem> dataLeaksItems;
    CatalogItem fadsItem;
    CatalogItem skinGeneratorItem;
    CatalogItem allScenesItem;
    CatalogItem giftboxItem;
};
