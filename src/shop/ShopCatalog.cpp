/*
 * Splits the backend's flat item list into one list per kind of offer and answers lookups in them.
 * InitItems rebuilds everything and passes each item through AddOffer, where the id's prefix
 * decides the kind. The lookups add the player's arena to a stem and return pointers into the
 * lists, so pointers from before another InitItems must not be kept.
 */
#include "shop/ShopCatalog.h"

#include <algorithm>
#include <memory>

#include <unicode/ucol.h>

#include "core/UserData.h"
#include "engine/base/Format.h"
#include "engine/base/Record.h"
#include "shop/ChipsDiscount.h"

namespace {

/// The comparison of the root locale, which a player of any language reads as alphabetical: letters first and their
/// case after them, so that golda comes before goldB, and digits one by one, so that gold10 comes before gold2.
bool IsBefore(const std::string& left, const std::string& right) {
    // Opened at the first comparison and then reused. If opening throws, the static stays
    // uninitialized and the next call tries again.
    static const std::unique_ptr<UCollator, decltype(&ucol_close)> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UCollator, decltype(&ucol_close)> opened(ucol_open("", &status), &ucol_close);
        if (U_FAILURE(status)) throw std::runtime_error(Format("No collator: {}", u_errorName(status)));
        return opened;
    }();
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult order = ucol_strcollUTF8(collator.get(), left.data(), static_cast<int32_t>(left.size()),
                                                    right.data(), static_cast<int32_t>(right.size()), &status);
    // Should the collation itself fail, plain byte order decides.
    return U_SUCCESS(status) ? order == UCOL_LESS : left < right;
}

template <class Offer>
void SortById(std::vector<Offer>& offers) {
    // Without the explicit return type the lambda would return the id by value and copy a string
    // for every comparison.
    std::ranges::sort(offers, IsBefore, [](const Offer& offer) -> const std::string& { return offer.item.itemId; });
}

const ShopData::Chest* FindInArena(const std::vector<ShopData::Chest>& offers, std::string_view stem) {
    // The stem chestbig in arena 3 gives chestbig_3, and the id must match in full.
    const std::string itemId = Format("{}_{}", stem, UserData::Instance().ArenaId());
    const auto offer = std::ranges::find_if(offers, [&](const auto& chest) { return chest.item.itemId == itemId; });
    return offer != offers.end() ? &*offer : nullptr;
}

}  // namespace

// Emptying the catalog first keeps a second call from doubling the lists. The skin and daily card
// checks stand apart from AddOffer, so one item can be in both an offer list and one of these.
void ShopCatalog::InitItems(const std::vector<CatalogItem>& items) {
    *this = {};
    for (const CatalogItem& item : items) {
        AddOffer(item);
        if (item.HasTag("skin")) skinItems.push_back(item);
        if (item.itemId.starts_with("dataleaks")) dataLeaksItems.push_back(item);
    }
    // Boost and top chests are left unsorted, since they are only searched by id.
    SortById(gold);
    SortById(discountGold);
    SortById(chips);
    SortById(medals);
    SortById(chests);
}

void ShopCatalog::RequireKnownChests() const {
    for (const auto* offers : {&chests, &boostChests, &topChests}) {
        for (const ShopData::Chest& offer : *offers) {
            if (!offer.GetChestData())
                throw RecordError(Format("the offer {} names no known chest", offer.item.itemId));
        }
    }
}

void ShopCatalog::AddOffer(const CatalogItem& item) {
    // The prefix alone does not qualify: chests need a container and currency packs a bundle. An
    // item that fits no branch is left out of the offers.
    const auto isContainer = [&](std::string_view prefix) { return item.container && item.itemId.starts_with(prefix); };
    const auto isBundle = [&](std::string_view prefix) { return item.bundle && item.itemId.starts_with(prefix); };

    if (CatalogItem* single = SingleOffer(item.itemId)) {
        *single = item;
    } else if (isContainer("chestbig")) {
        // The tests for chestbig and chesttop have to come before the one for chest, which is a
        // prefix of both; otherwise chestbig_3 would land among the ordinary chests.
        boostChests.push_back({item});
    } else if (isContainer("chesttop")) {
        topChests.push_back({item});
    } else if (isContainer("chest") || isContainer("discount_chest")) {
        chests.push_back({item});
    } else if (isBundle("chips")) {
        chips.push_back({item});
    } else if (isBundle("gold")) {
        gold.push_back({item});
    } else if (isBundle("discount_gold")) {
        discountGold.push_back({item});
    } else if (isBundle("medals_")) {
        medals.push_back({item});
    }
}

// Gives the member to overwrite; null sends AddOffer on to the prefix tests.
CatalogItem* ShopCatalog::SingleOffer(std::string_view itemId) {
    if (itemId == "fads") return &fadsItem;
    if (itemId == "randomskin") return &skinGeneratorItem;
    if (itemId == "all_scenes") return &allScenesItem;
    if (itemId == "giftbox") return &giftboxItem;
    return nullptr;
}

const std::vector<ShopData::Gold>& ShopCatalog::GoldOnSale() const {
    // Decided anew at each call, so a reference kept from earlier does not follow the discount
    // when it starts or ends.
    return ChipsDiscount::Instance().IsActive() ? discountGold : gold;
}

const ShopData::Chest* ShopCatalog::FindChest(std::string_view stem) const {
    return FindInArena(chests, stem);
}

const ShopData::Chest* ShopCatalog::BoostChest() const {
    return FindInArena(boostChests, "chestbig");
}

const ShopData::Chest* ShopCatalog::TopChest() const {
    return FindInArena(topChests, "chesttop");
}
