#pragma once

#include "backend/Call.h"
#include "backend/content/Rivals.h"

namespace backend {

/// Remembers how the calling player appears on boards and in leagues. The name is under `nameKey`.
void SaveLook(Call& call, const Value& params, const char* nameKey);

/// From a row that begins with (player, score, name, avatar, frame, flag, is_premium).
Standing ReadStanding(const Rows& row);

/// The calling player's 0-based place, or -1.
int OwnPlace(const Call& call, const std::vector<Standing>& ranking);

/// A row as clients see it, with the score under `scoreKey`.
Json Publish(const Standing& standing, const char* scoreKey);

}  // namespace backend
