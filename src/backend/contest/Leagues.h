#pragma once

#include "backend/Call.h"

namespace backend {

// A player's first call in a round settles the last round they played and seats them in a new group.
// Each function answers that group and the top players.

/// Serves to join, too: the score is a delta, and may be 0 or negative.
Json UpdateLeague(Call& call, const Value& params);
Json CollectLeagueReward(Call& call, const Value& params);

}  // namespace backend
