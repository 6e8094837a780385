#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The pieces of `text` between any of the `separators`; empty pieces are dropped.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// Nothing unless the whole text is a finite number.
std::optional<float> ParseFloat(std::string_view text);

/// Strict: each malformed piece (a stray byte, a sequence cut short, an overlong form, a surrogate, a code above
/// U+10FFFF) becomes one U+FFFD, as the Unicode standard recommends.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The simple capital of a letter in any script (é to É, ÿ to Ÿ, ő to Ő, λ to Λ, ж to Ж); anything else as it is.
char32_t ToUpper(char32_t code);
