#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

/// What a request's line and headers may take together, and how many headers it may have.
inline constexpr std::size_t MAX_HEAD_BYTES = 16 << 10;
inline constexpr std::size_t MAX_HEADERS = 64;
/// A body refused for its length is still read, up to this, unless the client waits to be asked for it: closing after
/// the refusal then resets nothing that the client would lose the answer to.
inline constexpr std::size_t DRAINED_BODY_BYTES = 16 << 20;

/// Why a request is turned away, in the form of the service's own failures.
struct Refusal {
    int status = 0;
    const char* error = "";
    const char* message = "";
};

/// The request line, as the library read it.
struct RequestLine {
    std::string_view method;
    std::string_view target;
    std::string_view version;
};

/// What the head says, read once: the headers that this server reads itself, and what it refuses. The views point
/// into the headers as the caller holds them.
struct Head {
    std::size_t count = 0;
    std::size_t bytes = 0;
    int hosts = 0;
    bool isChunked = false;
    bool awaitsGoAhead = false;  ///< The client sends its body only once it is asked to.
    bool hasConflictingLength = false;
    bool hasControl = false;
    bool hasBadName = false;  ///< A name that is empty or not a token.
    std::string_view length;
    std::string_view encoding;
    std::string_view session;
    std::string_view entity;
    std::string_view requestId;
};

/// Adds one header, in the order of the request, to what the head says.
void ReadHeader(Head& head, std::string_view name, std::string_view text);

/// What `Content-Length` gives, which the library has checked, up to `DRAINED_BODY_BYTES` and one more.
std::size_t BodyLength(const Head& head);

/// What a head of that line and those headers takes in the one form that is read: the line's parts one space apart,
/// each header as "Name: value", every line ended by CR LF.
std::size_t PlainSize(const Head& head, const RequestLine& line);

/// The refusal of a request of that line and head, which took `receivedBytes` up to its empty line. A head that took
/// other than its plain size was read otherwise than it was sent: the library cuts a name or value at a NUL and
/// reads a folded line or a line with no name into something else, and keeps no other trace of either.
std::optional<Refusal> Examine(const Head& head, const RequestLine& line, std::size_t receivedBytes);

/// The refusal of that status: 411, 413, 415, 431 or 505, and 400 for any other.
Refusal RefusalOf(int status);

/// The path that a request's raw target routes to: percent-decoded, without the query. None when the target encodes a
/// slash, which would let a name that a proxy reads as one thing reach another here.
std::optional<std::string> RoutedPath(std::string_view target);

/// Undoes a body's `Content-Encoding` (none, identity, gzip or deflate) in place, into at most `MAX_BODY_BYTES`: the
/// refusal when the body is unreadable (400), unpacks past the limit (413) or is encoded otherwise (415).
std::optional<Refusal> Unpack(std::string_view encoding, std::string& body);

}  // namespace backend
