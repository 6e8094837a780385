/*
 * Adds up the price of level-ups without buying anything. Both plans are built from WithStep, one
 * step at a time.
 */
#include "core/player/UpgradePlan.h"

#include "core/UserData.h"

namespace {

/// Adds the step up from `level`, which costs chips at the end of a stage, and gold and cards before it.
UpgradePlan WithStep(UpgradePlan plan, const HeroData::Stage& stage, int level) {
    ++plan.levels;
    if (stage.EndsAt(level)) {
        plan.costs.chips += stage.evolveChipsCount;
    } else {
        plan.costs.gold += stage.GetGoldPrice(level);
        plan.costs.cards += stage.GetCardsPrice(level);
    }
    return plan;
}

bool CanPay(const Hero& hero, const UpgradeCosts& costs) {
    const UserData& user = UserData::Instance();
    return user.HasGold(costs.gold) && user.HasChips(costs.chips) && hero.CardsCount() >= costs.cards;
}

}  // namespace

UpgradePlan UpgradePlan::NextLevel(const Hero& hero) {
    return WithStep({}, hero.Stage(), hero.RealLevel());
}

UpgradePlan UpgradePlan::Affordable(const Hero& hero) {
    const TierData& rank = hero.Rank();
    UpgradePlan plan;
    for (int level = hero.RealLevel(); level < hero.MaxLevel(); ++level) {
        // Dereferenced unchecked, so the rank must have a stage for each level below the maximum.
        const HeroData::Stage& stage = *rank.GetStage(level);
        // Leaving a stage needs the dialog of the following one, hence the index plus one.
        if (stage.EndsAt(level) && !hero.IsDialogDone(rank.GetStageIdx(level) + 1)) break;
        const UpgradePlan longer = WithStep(plan, stage, level);
        // The total is tested, not the single step: with 250 gold and steps of 100, the third
        // makes 300 and the plan stays at two levels.
        if (!CanPay(hero, longer.costs)) break;
        plan = longer;
    }
    return plan;
}
