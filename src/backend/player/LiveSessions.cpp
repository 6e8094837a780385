#include "backend/player/LiveSessions.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include <nettle/sha2.h>

namespace backend {
namespace {

/// Expired sessions are swept out after this many additions, or as many as the last sweep kept, whichever is more.
constexpr std::size_t SWEEP_AFTER_ADDITIONS = 1024;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

LiveSessions::Digest LiveSessions::DigestOf(std::string_view token) {
    // A plain function of its own: the providers of a general cryptographic library cost a start more to load and set
    // up than every digest that it makes.
    static_assert(std::tuple_size_v<Digest> == SHA256_DIGEST_SIZE);
    sha256_ctx context{};
    sha256_init(&context);
    sha256_update(&context, token.size(), reinterpret_cast<const std::uint8_t*>(token.data()));
    Digest digest{};
    sha256_digest(&context, digest.size(), digest.data());
    return digest;
}

std::size_t LiveSessions::DigestHash::operator()(const Digest& digest) const {
    std::size_t hash = 0;  // The digest is already uniform.
    std::memcpy(&hash, digest.data(), sizeof hash);
    return hash;
}

void LiveSessions::Add(const Digest& digest, TokenKind kind, std::int64_t expires, std::int64_t now) {
    const std::scoped_lock lock(mutex);
    sessions[digest] = {expires, kind};
    if (++addedSinceSweep >= std::max(SWEEP_AFTER_ADDITIONS, keptAtSweep)) ForgetExpired(now);
}

void LiveSessions::AddHex(std::string_view hex, TokenKind kind, std::int64_t expires, std::int64_t now) {
    Digest digest{};
    if (hex.size() != 2 * digest.size()) return;
    for (std::size_t i = 0; i < digest.size(); ++i) {
        const int high = HexValue(hex[2 * i]), low = HexValue(hex[2 * i + 1]);
        if (high < 0 || low < 0) return;
        digest[i] = static_cast<unsigned char>(high * 16 + low);
    }
    Add(digest, kind, expires, now);
}

bool LiveSessions::IsLive(std::string_view token, TokenKind kind, std::int64_t now) const {
    const Digest digest = DigestOf(token);
    const std::shared_lock lock(mutex);
    const auto found = sessions.find(digest);
    return found != sessions.end() && found->second.kind == kind && found->second.expires > now;
}

std::size_t LiveSessions::Size() const {
    const std::shared_lock lock(mutex);
    return sessions.size();
}

void LiveSessions::ForgetExpired(std::int64_t now) {
    std::erase_if(sessions, [now](const auto& session) { return session.second.expires <= now; });
    addedSinceSweep = 0;
    keptAtSweep = sessions.size();
}

}  // namespace backend
