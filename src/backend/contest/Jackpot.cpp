/*
 * Keeps one pool of chips in a single row that the calls share. A win credits the whole pool to
 * the caller and sets it back to its starting size.
 */
#include "backend/contest/Jackpot.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "backend/player/Holder.h"

namespace backend {
namespace {

constexpr int STARTING_POOL = 200;
constexpr int MAX_POOL = 100'000;
constexpr double WIN_CHANCE = 0.03;

int Pool(Call& call) {
    return static_cast<int>(call.db.Number("SELECT chips FROM jackpot").value_or(STARTING_POOL));
}

void SetPool(Call& call, int chips) {
    call.db.Run("INSERT OR REPLACE INTO jackpot VALUES (1, ?)", chips);
}

}  // namespace

Json GetTowerJackpot(Call& call, const Value&) {
    return Pool(call);
}

Json AddTowerJackpot(Call& call, const Value& params) {
    const int pool = Pool(call);
    // The room left caps the amount before the sum is made: with 99,990 in the pool and 50
    // offered, only 10 go in.
    SetPool(call, pool + std::min(params.Amount(), MAX_POOL - pool));
    return Pool(call);
}

Json TryTowerJackpot(Call& call, const Value&) {
    if (!call.dice.Chance(WIN_CHANCE)) {
        return 0;
    }
    const int won = Pool(call);
    Holder(call).Credit("CH", won);
    SetPool(call, STARTING_POOL);
    return won;
}

}  // namespace backend
