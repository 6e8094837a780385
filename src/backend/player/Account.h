#pragma once

#include "backend/Call.h"

namespace backend {

Json GetTime(Call& call, const Value& params);
/// Every title-data document, with the rotations laid over that year.
std::string GetTitleData(const Content& content, DateTime now);
Json GetAccountInfo(Call& call, const Value& params);
Json UpdateUserTitleDisplayName(Call& call, const Value& params);
Json GetUserData(Call& call, const Value& params);
Json UpdateUserData(Call& call, const Value& params);

/// Makes a new account playable. An account that has a character is left alone, and no record is overwritten.
Json MigrateUserData(Call& call, const Value& params);
/// Nobody could register in advance, so the answer is always no.
Json IsPrereg(Call& call, const Value& params);
Json SetTag(Call& call, const Value& params);

}  // namespace backend
