#include "engine/base/Strings.h"

#include <charconv>
#include <cmath>

#include <utf8proc.h>

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t begin = text.find_first_not_of(separators); begin != text.npos;) {
        const size_t end = text.find_first_of(separators, begin);
        pieces.push_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::optional<float> ParseFloat(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

namespace {

constexpr char32_t REPLACEMENT = 0xfffd;

/// The bytes that may follow a lead byte, as the well-formed sequences of the Unicode standard allow: only the second
/// byte's range depends on the lead, which keeps out overlong forms, surrogates and codes above U+10FFFF.
struct Lead {
    int following = -1;  ///< -1 for a byte that starts no sequence.
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
};

constexpr Lead LeadOf(unsigned char byte) {
    if (byte < 0x80) return {0};
    if (byte < 0xc2) return {};
    if (byte < 0xe0) return {1};
    if (byte == 0xe0) return {2, 0xa0};
    if (byte == 0xed) return {2, 0x80, 0x9f};
    if (byte < 0xf0) return {2};
    if (byte == 0xf0) return {3, 0x90};
    if (byte < 0xf4) return {3};
    if (byte == 0xf4) return {3, 0x80, 0x8f};
    return {};
}

}  // namespace

// A sequence cut short becomes one U+FFFD, and the byte that broke it starts afresh.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    codes.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const Lead expected = LeadOf(lead);
        if (expected.following < 0) {
            codes += REPLACEMENT;
            continue;
        }
        char32_t code = lead & (expected.following == 0 ? 0x7f : 0x3f >> expected.following);
        int missing = expected.following;
        for (unsigned char low = expected.low, high = expected.high; missing > 0 && i < text.size(); --missing) {
            const auto next = static_cast<unsigned char>(text[i]);
            if (next < low || next > high) break;
            code = code << 6 | (next & 0x3f);
            ++i;
            low = 0x80;
            high = 0xbf;
        }
        codes += missing > 0 ? REPLACEMENT : code;
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        const unsigned lead = following == 0 ? 0 : 0xff80 >> following;
        bytes += static_cast<char>(lead | code >> (6 * following));
        while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> (6 * following) & 0x3f));
    }
    return bytes;
}

char32_t ToUpper(char32_t code) {
    return code > 0x10ffff ? code : static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(code)));
}
