/*
 * Splits and parses text, and converts it between UTF-8 and code points, with no state kept
 * between calls.
 */
#include "engine/base/Strings.h"

#include <charconv>
#include <cmath>

#include <unicode/utf8.h>
#include <utf8proc.h>

// The pieces point into `text`, whose characters must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t begin = text.find_first_not_of(separators); begin != text.npos;) {
        // For the last piece `end` may be npos: substr then stops at the end of the text, and the
        // next search finds nothing, which ends the loop.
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
    // from_chars stops at the first character it cannot use, so "1.5x" leaves `result.ptr` at the
    // x and is refused. It accepts "inf" and "nan", hence the isfinite test.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Each maximal part of a sequence that is not well formed becomes one U+FFFD, as the Unicode standard recommends, and
// the byte that broke it starts afresh: overlong forms, surrogates and codes above U+10FFFF are never decoded.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    codes.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 code = 0;
        U8_NEXT_OR_FFFD(bytes, i, length, code);
        codes += static_cast<char32_t>(code);
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // The shift leaves the lead byte's mark in the low eight bits: for é, U+00E9, `following`
        // is 1, 0xff80 >> 1 ends in 0xc0, and the bytes are 0xc3 0xa9.
        const unsigned lead = following == 0 ? 0 : 0xff80 >> following;
        bytes += static_cast<char>(lead | code >> (6 * following));
        while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> (6 * following) & 0x3f));
    }
    return bytes;
}

char32_t ToUpper(char32_t code) {
    return code > 0x10ffff ? code : static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(code)));
}
