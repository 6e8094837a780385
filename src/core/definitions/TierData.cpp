/*
 * Turns a hero's level into bonuses: the stages are summed up to the level, the sum is scaled so
 * that the full ladder is worth `bonusParts`, and a share of that is squared and rounded up.
 * Fields makes the stages cover the levels from 0 to MaxLevel without gaps, which these sums count
 * on.
 */
#include "core/definitions/TierData.h"

#include "engine/base/Math.h"
#include "engine/base/Record.h"

namespace {

constexpr float ELEMENT_SHARE = 0.3f;
constexpr float COLLECTION_SHARE = 0.8f;

float SquaredBonus(float parts) {
    return std::ceil(std::max(parts * parts, 1.0f));
}

}  // namespace

const HeroData::Stage* TierData::GetStage(int level) const {
    const int idx = GetStageIdx(level);
    return idx < 0 ? nullptr : &stages[idx];
}

int TierData::GetStageIdx(int level) const {
    for (int idx = 0; idx < Count(stages); ++idx) {
        if (stages[idx].Contains(level)) return idx;
    }
    return -1;
}

float TierData::GetBonusRatio(int level) const {
    float sum = 0;
    for (const auto& stage : stages) {
        if (stage.Contains(level)) return sum + stage.GetBonusRatio(level);
        sum += stage.GetTotalBonusRatio();
    }
    // Past the last stage the bonus stays at the full total.
    return sum;
}

float TierData::GetTotalBonusRatio() const {
    float sum = 0;
    for (const auto& stage : stages) sum += stage.GetTotalBonusRatio();
    return sum;
}

float TierData::GetUCM(int level) const {
    // At the ladder's last level this is `bonusParts` itself. With 10 parts, a total of 50 and 25
    // reached, it is 5: the element bonus is 1.5 squared, 2.25, raised to 3, and the collection
    // bonus is 4 squared, 16.
    return bonusParts / GetTotalBonusRatio() * GetBonusRatio(level);
}

float TierData::GetElementBonus(int level) const {
    return SquaredBonus(GetUCM(level) * ELEMENT_SHARE);
}

float TierData::GetCollectionBonus(int level) const {
    return SquaredBonus(GetUCM(level) * COLLECTION_SHARE);
}

void TierData::Fields(Record& r) {
    r.Named("rarity", rarity, {"C", "B", "A", "S", "SPlus"});
    r("displayName", displayName)("icon", icon)("cardIcon", cardIcon)("towerCardIcon", towerCardIcon);
    r("cardItemId", cardItemId)("ckeyItemId", ckeyItemId)("stages", stages)("bonusParts", bonusParts);
    r("rankUpgradeCards", rankUpgradeCards)("rankUpgradeLevel", rankUpgradeLevel);

    int nextLevel = 0;
    for (const auto& stage : stages) {
        if (stage.levelsOffset != nextLevel) r.Fail("stages must follow one another from level 0");
        nextLevel += stage.levelsCount;
    }
    // The next free level must lie past MaxLevel: stages that end at level 99 leave 100 uncovered
    // and are refused.
    if (nextLevel <= MaxLevel()) r.Fail("stages must include the top level");
    if (rankUpgradeCards <= 0 || rankUpgradeLevel <= 0) r.Fail("rankUpgradeCards and rankUpgradeLevel must be above 0");
}
