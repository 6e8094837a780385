/*
 * Works out what a level costs and what it is worth within one stage of a tier, and finds a hero's
 * skins. Callers pass real levels, and the formulas subtract the stage's offset themselves.
 */
#include "core/definitions/HeroData.h"

#include "core/definitions/SkinData.h"
#include "engine/base/Math.h"
#include "engine/base/Record.h"

namespace {

/// Prices climb through a stage, and its last level has a price of its own.
int LevelPrice(const HeroData::Stage& stage, int level, float ratio, int lastPrice) {
    // Steps count from 1. With an offset of 10, 5 levels and a ratio of 2, level 12 is step 3 and
    // costs 6, while level 14 is step 5 and costs `lastPrice`.
    const int step = level + 1 - stage.levelsOffset;
    if (step >= stage.levelsCount) return lastPrice;
    return std::max(RoundToInt(ratio * static_cast<float>(step)), 1);
}

}  // namespace

int HeroData::Stage::GetGoldPrice(int level) const {
    return LevelPrice(*this, level, goldRatio, goldPrice);
}

int HeroData::Stage::GetCardsPrice(int level) const {
    return LevelPrice(*this, level, cardsRatio, cardsPrice);
}

float HeroData::Stage::GetProgress(int level) const {
    return static_cast<float>(level - levelsOffset) / static_cast<float>(levelsCount);
}

float HeroData::Stage::GetBonusRatio(int level) const {
    return evolveBonusRatio + bonusRatio * static_cast<float>(level - levelsOffset);
}

float HeroData::Stage::GetTotalBonusRatio() const {
    // The bonus at a level already includes the levels below it in the stage, so the last level's
    // bonus is the stage's total.
    return GetBonusRatio(levelsOffset + levelsCount - 1);
}

void HeroData::Stage::Fields(Record& r) {
    r("levelsOffset", levelsOffset)("levelsCount", levelsCount)("evolveChipsCount", evolveChipsCount);
    r("goldPrice", goldPrice)("goldRatio", goldRatio)("cardsPrice", cardsPrice)("cardsRatio", cardsRatio);
    r("bonusRatio", bonusRatio)("evolveBonusRatio", evolveBonusRatio);
    // GetProgress divides by levelsCount, so a stage without levels must not load.
    if (levelsCount <= 0) r.Fail("levelsCount must be above 0");
    if (cardsPrice <= 0) r.Fail("cardsPrice must be above 0");
}

const SkinData* HeroData::FindSkin(std::string_view skinId) const {
    const auto skin = std::ranges::find(skins, skinId, &SkinData::id);
    return skin == skins.end() ? nullptr : *skin;
}
