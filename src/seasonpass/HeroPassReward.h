#pragma once

#include <string>
#include <vector>

#include "engine/base/Lifetime.h"

struct ChestData;
class Record;
struct SkinData;

/// One reward of the season pass: "GL", "CH", "cakes", a collection key, a chest, "fads" or "skin".
struct HeroPassReward {
    std::string itemId;
    int count = 0;  ///< For "skin" not an amount: 0 names the season's free skin, anything else its premium one.

    bool IsChest() const { return itemId.starts_with("chest"); }
    bool IsSkin() const { return itemId == "skin"; }
    /// For "fads", whose count is in weeks.
    int FadsDays() const { return 7 * count; }
    /// Null unless it names a chest.
    const ChestData* GetChest() const;
    /// Null unless it names a skin of the running season.
    const SkinData* GetSkin() const;

    /// Grants it; a chest goes to the opening screen. `onFailed` runs when the backend could not grant a skin.
    void Collect(Action onFailed = {}) const;
    void Fields(Record& r);

    bool operator==(const HeroPassReward&) const = default;
};

/// Rewards merged by item, for one grant or one display. The free and the premium skin stay apart.
class AggregatedRewards {
public:
    void Add(const HeroPassReward& reward);
    /// Chests last, and otherwise the smallest count first.
    std::vector<HeroPassReward> ToList() const;

private:
    std::vector<HeroPassReward> rewards;
};
