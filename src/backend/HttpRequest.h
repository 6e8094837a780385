#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

/// One request as it arrived, whole.
struct HttpRequest {
    std::string method;
    std::string path;  ///< Percent-decoded, without the query.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  ///< Unpacked when it came compressed.
    bool keepAlive = true;

    /// The value of the first header of that name, which is compared without regard to case; empty when there is none.
    std::string_view Header(std::string_view name) const;
};

/// Reads the requests of one connection from the bytes received so far, and holds no more of them than the caps
/// allow: a head past `MAX_HEAD_BYTES` or `MAX_HEADERS` is refused with 431, a body past `MAX_BODY_BYTES` with 413,
/// an unreadable or conflicting length with 400. A request must announce its length: one that is chunked is refused
/// with 411. Each byte is examined once, however the bytes trickle in.
class RequestReader {
public:
    enum class Step { MORE, WHOLE, REFUSED };

    /// Examines `bytes`, which holds what the connection has received since the last request it took, and grows only.
    Step Read(std::string_view bytes);

    /// After `REFUSED`, what to answer.
    const Refusal& Refused() const { return refusal; }
    /// True once, when the head asked for a go-ahead before the body is sent.
    bool TakeContinue() { return std::exchange(continueDue, false); }

    /// After `WHOLE`: the request, whose bytes it erases from the front of `bytes`. The reader is then ready for the
    /// next.
    HttpRequest Take(std::string& bytes);

private:
    Step Refuse(int status);
    Step ReadHead(std::string_view head);

    std::size_t scanned = 0;    ///< How far the search for the end of the head has come.
    std::size_t lineStart = 0;  ///< Where the line under the search began.
    std::size_t headStart = 0;  ///< After the empty lines that may come before a request.
    std::size_t lines = 0;
    std::size_t headEnd = 0;  ///< 0 until the head is whole.
    bool isWhole = false;
    std::size_t bodyLength = 0;
    bool continueDue = false;
    Refusal refusal;
    HttpRequest request;
};

}  // namespace backend
