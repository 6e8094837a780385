#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace backend {

enum class TokenKind { SESSION_TICKET, ENTITY_TOKEN };

/// The sessions that have not expired, held in memory beside the database, so that a caller can be told from a
/// stranger without a query. It may hold a session that the database lost (a login whose transaction failed), never
/// the reverse, so the service still authenticates every call. Any thread may use it.
class LiveSessions {
public:
    using Digest = std::array<unsigned char, 32>;

    /// The SHA-256 of a token, as the database keeps it.
    static Digest DigestOf(std::string_view token);

    /// A session whose token has that digest, until `expires`; `now` lets the expired ones go (both in ticks).
    void Add(const Digest& digest, TokenKind kind, std::int64_t expires, std::int64_t now);
    /// The same, with the digest in hex as the database holds it; a malformed one is skipped.
    void AddHex(std::string_view hex, TokenKind kind, std::int64_t expires, std::int64_t now);
    /// Whether the token belongs to a session of that kind that is live at `now` (ticks).
    bool IsLive(std::string_view token, TokenKind kind, std::int64_t now) const;
    std::size_t Size() const;

private:
    struct Session {
        std::int64_t expires = 0;
        TokenKind kind = TokenKind::SESSION_TICKET;
    };
    struct DigestHash {
        std::size_t operator()(const Digest& digest) const;
    };

    void ForgetExpired(std::int64_t now);

    mutable std::shared_mutex mutex;  ///< Guards what follows.
    std::unordered_map<Digest, Session, DigestHash> sessions;
    std::size_t addedSinceSweep = 0;
    std::size_t keptAtSweep = 0;
};

}  // namespace backend
