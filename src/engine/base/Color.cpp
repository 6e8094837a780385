/*
 * Parses hex colour text strictly: a wrong length or digit gives nullopt.
 */
#include "engine/base/Color.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // For "#ff000080", `bits >> 8` is 0xff0000 and alpha is 0x80 / 255, about 0.5.
    return hasAlpha ? Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255) : Hex(bits);
}
