#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

/// What a request's line and headers may take together, and how many headers it may have.
inline constexpr std::size_t MAX_HEAD_BYTES = 16 << 10;
inline constexpr std::size_t MAX_HEADERS = 64;

/// Why a request is turned away, in the form of the service's own failures.
struct Refusal {
    int status = 0;
    const char* error = "";
    const char* message = "";
};

/// The refusal of that status: 411, 413, 415, 431 or 505, and 400 for any other.
Refusal RefusalOf(int status);

/// The path that a request's raw target routes to: percent-decoded, without the query. None when the target encodes a
/// slash, which would let a name that a proxy reads as one thing reach another here.
std::optional<std::string> RoutedPath(std::string_view target);

/// Undoes a body's `Content-Encoding` (none, identity, gzip or deflate) in place, into at most `MAX_BODY_BYTES`: the
/// refusal when the body is unreadable (400), unpacks past the limit (413) or is encoded otherwise (415).
std::optional<Refusal> Unpack(std::string_view encoding, std::string& body);

}  // namespace backend
