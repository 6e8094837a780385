#include "backend/HttpRequest.h"

#include <algorithm>
#include <cctype>

#include <zlib.h>

#include "backend/Wire.h"

namespace backend {
namespace {

bool IsSameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view TrimSpace(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

/// A token's characters: letters, digits and these.
bool IsTokenChar(unsigned char c) {
    return (c < 0x80 && std::isalnum(c) != 0) ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return IsTokenChar(c); });
}

/// Control characters other than a tab could end a line early in an answer that echoes the text; bytes of 0x80 and
/// above are text in some other encoding, and welcome.
bool HasControl(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return (c < ' ' && c != '\t') || c == 0x7f; });
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Inflates a gzip or zlib stream, or gives up past `MAX_BODY_BYTES`: false when it is unreadable or too large.
bool Inflate(std::string_view packed, std::string& unpacked, bool& isTooLarge) {
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + 32) != Z_OK) return false;  // 32: either header
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    int result = Z_OK;
    char chunk[16 << 10];
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        unpacked.append(chunk, sizeof chunk - stream.avail_out);
        if (unpacked.size() > MAX_BODY_BYTES) {
            isTooLarge = true;
            break;
        }
        if (result == Z_BUF_ERROR && stream.avail_in == 0) break;  // Cut short.
    }
    inflateEnd(&stream);
    return !isTooLarge && result == Z_STREAM_END;
}

}  // namespace

void ReadHeader(Head& head, std::string_view name, std::string_view text) {
    ++head.count;
    head.bytes += name.size() + text.size() + 4;  // ": " and the line's end
    head.hasControl |= HasControl(text);
    // A space before the colon, or any byte a token cannot hold, lets a proxy read a name other than this one.
    head.hasBadName |= !IsToken(name);
    if (IsSameText(name, "Host")) {
        ++head.hosts;
    } else if (IsSameText(name, "Transfer-Encoding")) {
        head.isChunked = true;
    } else if (IsSameText(name, "Content-Length")) {
        // Two lengths that differ would let a proxy and this server cut the same bytes into different requests.
        head.hasConflictingLength |= !head.length.empty() && head.length != text;
        head.length = text;
    } else if (IsSameText(name, "Expect")) {
        head.awaitsGoAhead = IsSameText(text, "100-continue");
    } else if (IsSameText(name, "Content-Encoding")) {
        head.encoding = text;
    } else if (IsSameText(name, SESSION_HEADER)) {
        head.session = text;
    } else if (IsSameText(name, ENTITY_HEADER)) {
        head.entity = text;
    } else if (IsSameText(name, REQUEST_ID_HEADER)) {
        head.requestId = text;
    }
}

std::size_t BodyLength(const Head& head) {
    std::size_t length = 0;
    for (const char digit : head.length) length = std::min(length * 10 + (digit - '0'), DRAINED_BODY_BYTES + 1);
    return length;
}

std::size_t PlainSize(const Head& head, const RequestLine& line) {
    return line.method.size() + line.target.size() + line.version.size() + 4 + head.bytes + 2;
}

std::optional<Refusal> Examine(const Head& head, const RequestLine& line, std::size_t receivedBytes) {
    const std::size_t plainSize = PlainSize(head, line);
    if (head.count > MAX_HEADERS || std::max(plainSize, receivedBytes) > MAX_HEAD_BYTES) return RefusalOf(431);
    const bool isTargetPlain = !line.target.empty() &&
                               std::ranges::none_of(line.target, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    if (receivedBytes != plainSize || head.hasBadName || head.hasControl || !IsToken(line.method) || !isTargetPlain) {
        return RefusalOf(400);
    }
    // An HTTP/1.1 request names its host once; a request of 1.0 may leave it out.
    if (head.hasConflictingLength || head.hosts > 1 || (head.hosts == 0 && line.version != "HTTP/1.0")) {
        return RefusalOf(400);
    }
    if (head.isChunked) return RefusalOf(411);
    if (BodyLength(head) > MAX_BODY_BYTES) return RefusalOf(413);
    return std::nullopt;
}

Refusal RefusalOf(int status) {
    switch (status) {
        case 411: return {status, "LengthRequired", "The request must give its length"};
        case 413: return {status, "BodyTooLarge", "The request is too large"};
        case 415: return {status, "UnsupportedEncoding", "The request's encoding is not supported"};
        case 431: return {status, "HeadersTooLarge", "The request's headers are too large"};
        case 505: return {status, "VersionNotSupported", "The request's HTTP version is not supported"};
        default: return {400, "InvalidRequest", "The request is malformed"};
    }
}

std::optional<std::string> RoutedPath(std::string_view target) {
    std::string decoded;
    decoded.reserve(target.size());
    for (std::size_t i = 0; i < target.size() && target[i] != '?'; ++i) {
        // A '%' that is not followed by two hex digits stands for itself.
        const int high = target[i] == '%' && i + 2 < target.size() ? HexValue(target[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(target[i + 2]) : -1;
        if (low < 0) {
            decoded += target[i];
            continue;
        }
        const char c = static_cast<char>(high * 16 + low);
        if (c == '/') return std::nullopt;
        decoded += c;
        i += 2;
    }
    return decoded;
}

std::optional<Refusal> Unpack(std::string_view encoding, std::string& body) {
    encoding = TrimSpace(encoding);
    if (encoding.empty() || IsSameText(encoding, "identity")) return std::nullopt;
    if (!IsSameText(encoding, "gzip") && !IsSameText(encoding, "x-gzip") && !IsSameText(encoding, "deflate")) {
        return RefusalOf(415);
    }
    std::string unpacked;
    bool isTooLarge = false;
    const bool isRead = Inflate(body, unpacked, isTooLarge);
    body = std::string();
    if (!isRead) return RefusalOf(isTooLarge ? 413 : 400);
    body = std::move(unpacked);
    return std::nullopt;
}

}  // namespace backend
