/*
 * Answers what a step of the track offers and sells the rest of the step in progress. The step
 * stores only its position, price and rewards; whether it is reached or collected is asked of
 * HeroPass on each call, so no answer can go stale here.
 */
#include "seasonpass/HeroPassStep.h"

#include <algorithm>

#include "core/Net.h"
#include "core/UserData.h"
#include "core/definitions/ItemIds.h"
#include "engine/base/Math.h"
#include "engine/base/Record.h"
#include "seasonpass/HeroPass.h"

bool HeroPassStep::IsReady() const {
    return idx < HeroPass::Instance().CurrentStepIdx();
}

bool HeroPassStep::IsCollected(bool isPremium) const {
    const HeroPass& pass = HeroPass::Instance();
    return std::ranges::count(isPremium ? pass.PremiumCollectedSteps() : pass.CollectedSteps(), idx) > 0;
}

bool HeroPassStep::HasReward() const {
    return IsReady() && (!IsCollected() || (HeroPass::Instance().IsPremium() && !IsPremiumCollected()));
}

const HeroPassReward& HeroPassStep::Reward(bool isPremium) const {
    const SeasonRewards& list = isPremium ? premiumRewards : rewards;
    const int season = HeroPass::Instance().Season();
    // Falls back to entry 0 when the list is too short or the season's entry is empty: season 3
    // with two entries gives entry 0, which Fields requires to be filled.
    return season > 0 && season < Count(list) && list[season] ? *list[season] : *list.front();
}

float HeroPassStep::Progress() const {
    const HeroPass& pass = HeroPass::Instance();
    return static_cast<float>(pass.CurrentStepPoints() % pass.StepPoints()) /
           static_cast<float>(pass.Data().stepHeroPoints);
}

int HeroPassStep::SkipPrice() const {
    // At a quarter of the way a price of 100 becomes 75; the floor of 1 keeps a nearly full step
    // from being free.
    return std::max(1, RoundToInt((1 - Progress()) * static_cast<float>(skipPrice)));
}

void HeroPassStep::Skip() const {
    // Both amounts are fixed before the exchange and copied into the callback, so an undo reverses
    // exactly what was applied.
    const HeroPass& pass = HeroPass::Instance();
    const int points = pass.StepPoints() - pass.CurrentStepPoints();
    const int price = SkipPrice();
    const auto exchange = [=](int direction) {
        UserData::Instance().AddBalance(Currency::Type::CHIPS, -price * direction);
        UserData::Instance().AddBalance(Currency::Type::HERO_POINTS, points * direction);
    };

    // The local balances change at once. The backend is asked for the points only after it has
    // taken the chips; a refused payment runs the exchange backwards.
    exchange(1);
    Net::Instance().RequestSubtractCurrency(Currency::Type::CHIPS, price, [=](bool isPaid) {
        isPaid ? Net::Instance().RequestAddItem(ItemIds::HERO_POINT, points) : exchange(-1);
    });
}

void HeroPassStep::Fields(Record& r) {
    r("skipPrice", skipPrice)("rewards", rewards)("premiumRewards", premiumRewards);
    for (const SeasonRewards* list : {&rewards, &premiumRewards}) {
        if (list->empty() || !list->front()) r.Fail("a step needs a free and a premium reward for any season");
    }
}
