#pragma once

#include <optional>
#include <string>

#include "core/definitions/Currency.h"

struct HeroData;

/// One of the shop's daily cards: three free grants, then a pack of cards for each of the day's heroes.
struct DataLeak {
    static constexpr int FREE_SLOTS = 3;
    static constexpr int HERO_SLOTS = 3;

    /// Today's card in that slot; nothing when there is no hero or catalog item for it.
    static std::optional<DataLeak> InSlot(int slot);

    bool IsCollected() const;

    int slot = 0;
    std::string itemId;
    int itemCount = 0;
    int price = 0;                                   ///< In gold.
    Currency::Type currency = Currency::Type::NONE;  ///< What a free card grants.
    const HeroData* hero = nullptr;                  ///< Whose cards a pack holds.
};
