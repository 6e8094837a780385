#pragma once

#include <optional>
#include <string>

#include "core/definitions/TierData.h"
#include "engine/base/OrderedMap.h"

/// The reward behind one card of the tower, or a sum of such rewards.
struct TowerReward {
    enum class Type {
        GOLD,
        CHIPS,
        FIBER,
        HERO_COMMON,
        HERO_RARE,
        HERO_LEGENDARY,
        CKEY_COMMON,
        CKEY_RARE,
        CKEY_LEGENDARY,
        TICKET,
        MONSTER,
    };

    struct Item {
        Type type = Type::GOLD;
        int count = 0;

        void Fields(Record& r);
    };

    /// An empty sum.
    TowerReward() = default;
    /// The card of an item. Hero cards draw their hero here.
    explicit TowerReward(Item item);

    int Count() const { return rewardsItem ? rewardsItem->count : 0; }
    bool IsChips() const { return rewardsItem && rewardsItem->type == Type::CHIPS; }
    bool IsMonster() const { return rewardsItem && rewardsItem->type == Type::MONSTER; }
    /// The address of the card's face.
    const std::string& Icon() const { return icon; }
    /// The cards of all heroes of one tier.
    int CardsOf(TierData::Rarity rarity) const;
    void Append(const TowerReward& other);

    int gold = 0;
    int chips = 0;
    int fiber = 0;
    int tickets = 0;
    OrderedMap<const HeroData*, int> heroes;
    OrderedMap<TierData::Rarity, int> cKeys;
    std::optional<Item> rewardsItem;  ///< Absent in a sum.

private:
    void SetHeroCards(TierData::Rarity rarity);
    void SetKeys(TierData::Rarity rarity);

    std::string icon;
};
