#include "backend/player/Sessions.h"

#include <array>

#include <nlohmann/json.hpp>
#include <sys/random.h>

#include "backend/base/Refusal.h"

namespace backend {
namespace {

constexpr int SESSION_DAYS = 1;
/// Far longer than any client goes on repeating a request, in the time that the player is active.
constexpr int RECEIPT_DAYS = 2;

using Digest = LiveSessions::Digest;

/// In lower case, as the database keeps digests; by hand, since it runs on every call and formatting each byte through
/// a format string cost more than the lookup it keys.
std::string Hex(const Digest& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text(2 * bytes.size(), '0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[2 * i] = DIGITS[bytes[i] >> 4];
        text[2 * i + 1] = DIGITS[bytes[i] & 0xf];
    }
    return text;
}

/// Tokens and store user ids are long and random, so a plain hash cannot be searched backwards.
std::string Hash(const std::string& secret) {
    return Hex(LiveSessions::DigestOf(secret));
}

std::string IssueToken(Call& call, TokenKind kind) {
    // From the system's own generator, which seeds every other: the library's would be set up for this alone, and
    // the embedded service issues its first token at every start.
    Digest bytes{};
    if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
        throw Refusal("InternalServerError", "The system has no secure random numbers", 500);
    }
    std::string token = Hex(bytes);
    const Digest digest = LiveSessions::DigestOf(token);
    const std::int64_t expires = call.now.AddDays(SESSION_DAYS).Ticks();
    call.db.Run("INSERT INTO sessions VALUES (?, ?, ?, ?)", Hex(digest), call.player, kind == TokenKind::ENTITY_TOKEN,
                expires);
    // Before the commit: should it fail, the session is known in memory alone, and the database still refuses it.
    if (call.sessions) call.sessions->Add(digest, kind, expires, call.now.Ticks());
    return token;
}

void ForgetWhatHasExpired(Call& call) {
    call.db.Run("DELETE FROM sessions WHERE expires <= ?", call.now.Ticks());
    // Counted back from the player's newest receipt and not from now: a client that was asleep for days logs in again
    // and repeats the write whose answer it never heard.
    call.db.Run(
        "DELETE FROM receipts WHERE player = ?1 AND time < (SELECT MAX(time) FROM receipts WHERE player = ?1) - ?2",
        call.player, TimeSpan::FromDays(RECEIPT_DAYS).Ticks());
}

}  // namespace

Json LoginWithCustomId(Call& call, const Value& params) {
    const std::string hash = Hash(params["CustomId"].Text());
    const bool mayCreate = params["CreateAccount"].Flag();
    const std::optional<Id> known = call.db.Number("SELECT id FROM players WHERE custom_id_hash = ?", hash);
    if (known) {
        call.player = *known;
        call.db.Run("UPDATE players SET last_login = ? WHERE id = ?", call.now.Ticks(), call.player);
    } else if (mayCreate) {
        call.player =
            call.db.Insert("INSERT INTO players (custom_id_hash, first_login, last_login) VALUES (?1, ?2, ?2)", hash,
                           call.now.Ticks());
    } else {
        throw Refusal("AccountNotFound", "No account has this custom id");
    }
    ForgetWhatHasExpired(call);

    const Json entity = {{"Id", PublicId(call.player)}, {"Type", "title_player_account"}};
    return {{"PlayFabId", PublicId(call.player)},
            {"NewlyCreated", !known},
            {"SessionTicket", IssueToken(call, TokenKind::SESSION_TICKET)},
            {"EntityToken", {{"EntityToken", IssueToken(call, TokenKind::ENTITY_TOKEN)}, {"Entity", entity}}}};
}

void LoadLiveSessions(Database& db, std::int64_t now, LiveSessions& into) {
    Rows rows = db.Query("SELECT token_hash, is_entity, expires FROM sessions WHERE expires > ?", now);
    while (rows.Next()) {
        into.AddHex(rows.Text(0), rows.Int(1) ? TokenKind::ENTITY_TOKEN : TokenKind::SESSION_TICKET, rows.Int64(2),
                    now);
    }
}

Id Authenticate(Call& call, const std::string& token, TokenKind kind) {
    const std::optional<Id> player =
        call.db.Number("SELECT player FROM sessions WHERE token_hash = ? AND is_entity = ? AND expires > ?",
                       Hash(token), kind == TokenKind::ENTITY_TOKEN, call.now.Ticks());
    if (!player) {
        throw Refusal(UNKNOWN_SESSION_ERROR, UNKNOWN_SESSION_MESSAGE, UNKNOWN_SESSION_STATUS);
    }
    return *player;
}

std::optional<std::string> FindReceipt(Call& call, const std::string& requestId) {
    Rows rows =
        call.db.Query("SELECT answer FROM receipts WHERE player = ? AND request_id = ?", call.player, requestId);
    return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
}

void KeepReceipt(Call& call, const std::string& requestId, const std::string& answer) {
    call.db.Run("INSERT INTO receipts VALUES (?, ?, ?, ?)", call.player, requestId, call.now.Ticks(), answer);
}

}  // namespace backend
