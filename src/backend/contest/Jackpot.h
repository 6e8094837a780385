#pragma once

#include "backend/Call.h"

namespace backend {

// The tower's jackpot: one pool of chips for all players.

Json GetTowerJackpot(Call& call, const Value& params);
Json AddTowerJackpot(Call& call, const Value& params);
/// Answers the chips won, which are credited here, or 0.
Json TryTowerJackpot(Call& call, const Value& params);

}  // namespace backend
