#pragma once

#include "backend/base/Json.h"

namespace backend {

inline constexpr int MATCH_RECORD_VERSION = 9;

/// Checks that a match record is one that a ghost can be played from, and returns it with every known member and no
/// other. Members that are 0, false or empty may be left out.
Json CheckedMatchRecord(const Value& record);

}  // namespace backend
