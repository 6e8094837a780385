#include "backend/HttpRequest.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <zlib.h>

#include "backend/Wire.h"

namespace backend {
namespace {

bool IsSameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

bool IsTokenChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, IsTokenChar);
}

/// Control characters other than a tab could end a header early in an answer that echoes the value.
bool IsFieldValue(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return (c < ' ' && c != '\t') || c == '\x7f'; });
}

std::string_view TrimSpace(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// A '%' that is not followed by two hex digits stands for itself.
std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

bool HasToken(std::string_view list, std::string_view token) {
    while (!list.empty()) {
        const std::size_t comma = std::min(list.find(','), list.size());
        if (IsSameText(TrimSpace(list.substr(0, comma)), token)) return true;
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return false;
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

std::string_view HttpRequest::Header(std::string_view name) const {
    const auto found =
        std::ranges::find_if(headers, [name](const auto& header) { return IsSameText(header.first, name); });
    return found == headers.end() ? std::string_view() : std::string_view(found->second);
}

RequestReader::Step RequestReader::Refuse(int status) {
    switch (status) {
        case 411: refusal = {status, "LengthRequired", "The request must give its length"}; break;
        case 413: refusal = {status, "BodyTooLarge", "The request is too large"}; break;
        case 415: refusal = {status, "UnsupportedEncoding", "The request's encoding is not supported"}; break;
        case 431: refusal = {status, "HeadersTooLarge", "The request's headers are too large"}; break;
        case 505: refusal = {status, "VersionNotSupported", "The request's HTTP version is not supported"}; break;
        default: refusal = {400, "InvalidRequest", "The request is malformed"};
    }
    return Step::REFUSED;
}

RequestReader::Step RequestReader::Read(std::string_view bytes) {
    if (refusal.status) return Step::REFUSED;
    if (isWhole) return Step::WHOLE;
    while (headEnd == 0) {
        const std::size_t newline = bytes.find('\n', scanned);
        if (newline == std::string_view::npos) {
            scanned = bytes.size();
            break;
        }
        scanned = newline + 1;
        const std::size_t length = newline - lineStart - (newline > lineStart && bytes[newline - 1] == '\r');
        lineStart = scanned;
        if (length > 0) {
            if (++lines > MAX_HEADERS + 1) return Refuse(431);
        } else if (lines == 0) {
            headStart = scanned;
        } else {
            headEnd = scanned;
        }
    }
    if (headEnd == 0) {
        // Counted from the first byte, so that no run of empty lines can grow without a bound either.
        return bytes.size() > MAX_HEAD_BYTES ? Refuse(431) : Step::MORE;
    }
    if (request.method.empty()) {
        if (headEnd > MAX_HEAD_BYTES) return Refuse(431);
        if (const Step step = ReadHead(bytes.substr(headStart, headEnd - headStart)); step != Step::MORE) return step;
    }
    if (bytes.size() - headEnd < bodyLength) return Step::MORE;
    continueDue = false;

    const std::string_view body = bytes.substr(headEnd, bodyLength);
    const std::string_view encoding = TrimSpace(request.Header("Content-Encoding"));
    if (encoding.empty() || IsSameText(encoding, "identity")) {
        request.body = body;
    } else if (IsSameText(encoding, "gzip") || IsSameText(encoding, "x-gzip") || IsSameText(encoding, "deflate")) {
        bool isTooLarge = false;
        if (!Inflate(body, request.body, isTooLarge)) {
            request.body = {};
            return isTooLarge ? Refuse(413) : Refuse(400);
        }
    } else {
        return Refuse(415);
    }
    isWhole = true;
    return Step::WHOLE;
}

RequestReader::Step RequestReader::ReadHead(std::string_view head) {
    std::vector<std::string_view> lineList;
    lineList.reserve(lines);
    while (!head.empty()) {
        const std::size_t newline = head.find('\n');
        std::string_view line = head.substr(0, newline);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) lineList.push_back(line);
        head.remove_prefix(newline + 1);
    }

    // The request line: a method, a target and a version, one space apart.
    const std::string_view start = lineList.front();
    const std::size_t first = start.find(' ');
    const std::size_t second = start.find(' ', first + 1);
    if (second == std::string_view::npos || start.find(' ', second + 1) != std::string_view::npos) {
        return Refuse(400);
    }
    const std::string_view method = start.substr(0, first);
    const std::string_view target = start.substr(first + 1, second - first - 1);
    const std::string_view version = start.substr(second + 1);
    if (!IsToken(method) || !target.starts_with('/') || !IsFieldValue(target) || target.find(' ') != target.npos) {
        return Refuse(400);
    }
    if (version != "HTTP/1.1" && version != "HTTP/1.0") return Refuse(505);

    bool hasLength = false;
    request.headers.reserve(lineList.size() - 1);
    for (std::size_t index = 1; index < lineList.size(); ++index) {
        const std::string_view line = lineList[index];
        const std::size_t colon = line.find(':');
        // A name must touch its colon, and a line that begins with a space continues no other.
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) return Refuse(400);
        const std::string_view value = TrimSpace(line.substr(colon + 1));
        if (!IsFieldValue(value)) return Refuse(400);
        request.headers.emplace_back(line.substr(0, colon), value);
    }

    for (const auto& [name, value] : request.headers) {
        if (IsSameText(name, "Content-Length")) {
            std::size_t length = 0;
            const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), length);
            // Two lengths that differ would let a proxy and this server cut the same bytes into different requests.
            if (value.empty() || failure != std::errc() || end != value.data() + value.size() ||
                !std::isdigit(value[0]) || (hasLength && length != bodyLength)) {
                return Refuse(400);
            }
            bodyLength = length;
            hasLength = true;
        } else if (IsSameText(name, "Transfer-Encoding")) {
            return Refuse(411);
        }
    }
    if (bodyLength > MAX_BODY_BYTES) return Refuse(413);

    const std::string_view connection = request.Header("Connection");
    request.keepAlive = version == "HTTP/1.1" ? !HasToken(connection, "close") : HasToken(connection, "keep-alive");
    continueDue = bodyLength > 0 && HasToken(request.Header("Expect"), "100-continue");
    request.path = PercentDecoded(target.substr(0, target.find('?')));
    request.method = method;
    return Step::MORE;
}

HttpRequest RequestReader::Take(std::string& bytes) {
    bytes.erase(0, headEnd + bodyLength);
    HttpRequest taken = std::move(request);
    *this = RequestReader();
    return taken;
}

}  // namespace backend
