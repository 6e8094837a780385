#include "engine/base/Strings.h"

#include <bit>
#include <charconv>
#include <cmath>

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

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t REPLACEMENT = 0xfffd;
    std::u32string codes;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7f >> length);
        int missing = length == 0 ? 0 : length - 1;
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
            code = code << 6 | (text[i++] & 0x3f);
        codes += missing > 0 || length == 1 || length > 4 || code > 0x10ffff ? REPLACEMENT : code;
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
    const bool isLower = (code >= U'a' && code <= U'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
    return isLower ? code - 0x20 : code;
}
