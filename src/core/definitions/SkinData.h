#pragma once

#include <string>

#include "core/definitions/Currency.h"

struct HeroData;

/// A set of skins on one theme.
struct CollectionData {
    std::string id;

    /// The localised name.
    std::string Name() const;
};

/// One look of one hero. Compared by identity.
struct SkinData {
    enum class Type { BASE, ALT, PARTY, HEROPASS };

    /// The levels that owning a skin adds to its hero.
    static constexpr int LEVEL_BONUS = 10;

    std::string id;  ///< Unique within its hero, and the name of the skin in the hero's rig.
    Type type = Type::BASE;
    std::string icon;       ///< The head.
    std::string cardIcon;   ///< The bust.
    std::string largeIcon;  ///< The whole figure.
    const CollectionData* collection = nullptr;
    const HeroData* hero = nullptr;

    bool IsBase() const { return type == Type::BASE; }
    bool IsAlt() const { return type == Type::ALT; }
    bool IsParty() const { return type == Type::PARTY; }
    bool IsHeropass() const { return type == Type::HEROPASS; }

    /// The localised name.
    std::string SkinName() const;
    /// The catalog and inventory item id.
    std::string ItemId() const;
    /// Whether the player owns both the skin and its hero.
    bool IsAvailable() const;
    /// The catalog price; 0 when it is not sold for that currency.
    int GetPrice(Currency::Type currency) const;
    /// The hero's bonuses with this skin, in percent of those without it.
    int ImprovePercent() const;
};
