/*
 * Rolls once a day for a timed price cut, with odds that depend on the current cycle of seven
 * tries, and scales prices while the cut runs. Init rolls through CheckAvailability if needed; the
 * queries compare state.endTime with the clock.
 */
#include "shop/ChipsDiscount.h"

#include "core/UserData.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace {

constexpr float DISCOUNT_MODIFIER = 0.31f;
constexpr TimeSpan DURATION = TimeSpan::FromHours(2);
constexpr int CYCLE_TRIES = 7;

}  // namespace

void ChipsDiscount::Init(const ChipsDiscountSaveData& data) {
    state = data;
    const DateTime now = UserData::Time();
    const DateTime last = state.checkTime;
    // An earlier date has at least one smaller part: 31 January against 1 February passes on the
    // day but fails on the month.
    const bool hasRolledToday = last.Day() >= now.Day() && last.Month() >= now.Month() && last.Year() >= now.Year();
    if (!hasRolledToday) CheckAvailability();
}

void ChipsDiscount::CheckAvailability() {
    // Without a success the chance climbs from 1/7 over 1/6 up to 1/1 on the seventh try; after
    // one it is 0.
    const float chance = static_cast<float>(1 - state.triesSuccess) / static_cast<float>(CYCLE_TRIES - state.tries);
    // The cycle turns over before the roll, so a success on its last day also uses up the next cycle's.
    if (++state.tries == CYCLE_TRIES) state.tries = state.triesSuccess = 0;
    if (Random::Value() <= chance) {
        ++state.triesSuccess;
        state.endTime = UserData::Time() + DURATION;
    }
    state.checkTime = UserData::Time();
    UserData::Instance().SaveCommon();
}

bool ChipsDiscount::IsActive() const {
    return UserData::Time() < state.endTime;
}

TimeSpan ChipsDiscount::TimeLeft() const {
    return state.endTime - UserData::Time();
}

float ChipsDiscount::Modifier() const {
    return IsActive() ? DISCOUNT_MODIFIER : 1;
}

int ChipsDiscount::Apply(int price) const {
    return RoundToInt(static_cast<float>(price) * Modifier());
}
