#pragma once

#include "backend/Call.h"

namespace backend {

// The two daily boards. Scores are keyed by day, so midnight needs no job to reset them.

Json GetLeaderboard(Call& call, const Value& params);
Json UpdateLeaderboard(Call& call, const Value& params);
Json GetPartyLeaderboard(Call& call, const Value& params);
Json UpdatePartyLeaderboard(Call& call, const Value& params);

}  // namespace backend
