#pragma once

#include "backend/Call.h"
#include "backend/player/LiveSessions.h"

namespace backend {

/// How a call whose session is unknown or has expired is refused.
inline constexpr int UNKNOWN_SESSION_STATUS = 401;
inline constexpr char UNKNOWN_SESSION_ERROR[] = "NotAuthenticated";
inline constexpr char UNKNOWN_SESSION_MESSAGE[] = "The session is unknown or has expired; log in again";

/// Finds or creates the account and opens a session. Custom ids and tokens are stored only as hashes.
Json LoginWithCustomId(Call& call, const Value& params);

/// Every session in the database that is live at `now` (ticks).
void LoadLiveSessions(Database& db, std::int64_t now, LiveSessions& into);

/// The player whom the token was issued to; refuses an unknown or expired one.
Id Authenticate(Call& call, const std::string& token, TokenKind kind);

/// The answer that this player's request with that id was given, if it has been applied.
std::optional<std::string> FindReceipt(Call& call, const std::string& requestId);
/// Commits together with the request's effect.
void KeepReceipt(Call& call, const std::string& requestId, const std::string& answer);

}  // namespace backend
