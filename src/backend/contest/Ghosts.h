#pragma once

#include "backend/Call.h"

namespace backend {

/// Always answers a match record: another player's within the strength window, or else a house opponent's.
Json RequestLog(Call& call, const Value& params);
/// Likewise, for a window somewhat below the given strength.
Json RequestEasyLog(Call& call, const Value& params);
/// Answers nothing for an unknown mission.
Json RequestPvELog(Call& call, const Value& params);
Json SendLog(Call& call, const Value& params);
Json UploadLogs(Call& call, const Value& params);

}  // namespace backend
