#pragma once

#include <string>
#include <vector>

#include "core/definitions/HeroData.h"

/// One rank of heroes: its level stages, and the bonuses that a level is worth in it.
struct TierData {
    enum class Rarity { C, B, A, S, S_PLUS };

    Rarity rarity = Rarity::C;
    std::string displayName;
    std::string icon;
    std::string cardIcon;
    std::string towerCardIcon;
    std::string cardItemId;
    std::string ckeyItemId;  ///< Empty above A: only C, B and A have collection keys.
    std::vector<HeroData::Stage> stages;
    float bonusParts = 0;
    int rankUpgradeCards = 0;
    int rankUpgradeLevel = 0;

    static constexpr int MaxLevel() { return 100; }
    /// Null for a level beyond every stage.
    const HeroData::Stage* GetStage(int level) const;
    /// -1 for a level beyond every stage.
    int GetStageIdx(int level) const;
    float GetBonusRatio(int level) const;
    float GetTotalBonusRatio() const;
    float GetUCM(int level) const;
    /// A whole number, at least 1.
    float GetElementBonus(int level) const;
    /// A whole number, at least 1.
    float GetCollectionBonus(int level) const;
    void Fields(Record& r);
};
