#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The pieces of `text` between any of the `separators`; empty pieces are dropped.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// Nothing unless the whole text is a finite number.
std::optional<float> ParseFloat(std::string_view text);

/// A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Covers the Latin-1 letters, which is what the game's languages use.
char32_t ToUpper(char32_t code);
