#pragma once

#include "backend/Call.h"

namespace backend {

enum class TokenKind { SESSION_TICKET, ENTITY_TOKEN };

/// Finds or creates the account and opens a session. Custom ids and tokens are stored only as hashes.
Json LoginWithCustomId(Call& call, const Value& params);

/// The player whom the token was issued to; refuses an unknown or expired one.
Id Authenticate(Call& call, const std::string& token, TokenKind kind);

/// The answer that this player's request with that id was given, if it has been applied.
std::optional<std::string> FindReceipt(Call& call, const std::string& requestId);
/// Commits together with the request's effect.
void KeepReceipt(Call& call, const std::string& requestId, const std::string& answer);

}  // namespace backend
