#pragma once

#include <string>
#include <vector>

#include "platform/BackendTypes.h"

struct ChestData;
class Hero;
struct HeroData;
class Record;
struct SceneData;

/// Names one story scene of a hero.
struct ShopScene {
    const HeroData* hero = nullptr;
    int sceneId = 0;  ///< The index in the hero's regular or limited scenes.
    bool isLimited = false;

    const SceneData& Data() const;
    /// The player's entry for the hero, or null.
    Hero* UserHero() const;
    /// Whether the player has unlocked the scene.
    bool IsDone() const;
    /// Whether it is a regular scene, unlocked, of a hero that the player owns.
    bool IsAvailable() const;

    bool operator==(const ShopScene&) const = default;
};

// The kinds of offer that the shop reads from the catalog, at the top level so that the info popup's openers can
// declare them ahead; `ShopData` aliases them. A missing price or amount is 0.

/// A pack of one currency, bundled in a catalog item and priced in another: `Codes` names the two.
template <class Codes>
struct CurrencyPack {
    CatalogItem item;

    const std::string& Id() const { return item.itemId; }
    int Amount() const { return item.BundledAmount(Codes::BUNDLED); }
    int Price() const { return item.Price(Codes::PRICE); }
};

/// Gold, sold for chips.
struct GoldCodes {
    static constexpr const char* BUNDLED = "GL";
    static constexpr const char* PRICE = "CH";
};
/// Chips, priced in the store's currency.
struct ChipsCodes {
    static constexpr const char* BUNDLED = "CH";
    static constexpr const char* PRICE = "ZG";
};
/// Medals, priced in real money.
struct MedalsCodes {
    static constexpr const char* BUNDLED = "MD";
    static constexpr const char* PRICE = "RM";
};
using GoldPack = CurrencyPack<GoldCodes>;
using ChipsPack = CurrencyPack<ChipsCodes>;
using MedalsPack = CurrencyPack<MedalsCodes>;

/// One kind of chest in one arena.
struct ChestOffer {
    CatalogItem item;

    /// Null when the item's custom data names no chest.
    const ChestData* GetChestData() const;
    int Price() const { return item.Price("RM"); }
    int PriceMedals() const { return item.Price("MD"); }
    int PriceChips() const { return item.Price("CH"); }
};

/// The shop's own definitions, and the kinds of offer that it reads from the catalog.
class ShopData {
public:
    using Scene = ShopScene;
    using Gold = GoldPack;
    using Chips = ChipsPack;
    using Medals = MedalsPack;
    using Chest = ChestOffer;

    /// A pack of one hero's cards, priced in gold.
    struct Cards {
        CatalogItem item;

        int Amount() const { return item.container ? static_cast<int>(item.container->itemContents.size()) : 0; }
        int Price() const { return item.Price("GL"); }
    };

    void Fields(Record& r);

    /// The item id of a skin that is never put on sale; may be empty.
    std::string excludedSkin;
    /// The prize numbers that fill the wheel's strip before the prize won, in turn.
    std::vector<int> commonRewards;
    std::vector<int> rareRewards;
};
