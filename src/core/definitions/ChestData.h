#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"

struct HeroData;
class Record;

/// What one roll of a chest holds.
struct ChestReward {
    int gold = 0;
    int chips = 0;
    OrderedMap<const HeroData*, int> heroes;  ///< Cards per hero, in the order drawn.

    /// The heroes by base tier, highest first; those of one tier stay in the order drawn.
    std::vector<const HeroData*> ListHeroes() const;
};

/// One kind of chest. What it holds depends on the arena and comes from the catalog, through `Chests`.
struct ChestData {
    using Reward = ChestReward;

    /// The chest that a catalog or reward item id names, with or without its arena ("chest3", "chest3_1"), or null.
    static const ChestData* FromItemId(std::string_view itemId);

    /// The localised name.
    std::string GetName() const;
    /// How the ids of its catalog items begin; "_" and the arena follow.
    std::string ItemStem() const;
    /// Rolls the contents and grants nothing; `Chest::Open` does both.
    Reward Open() const;
    void Fields(Record& r);

    std::string id;
    std::string name;
    std::string icon;
    std::string openAnimId;  ///< Followed by "_start" and "_end", names the two halves of the opening.
    std::string openSound;
    bool isHidden = false;
};
