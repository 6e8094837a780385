#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

/// Fills the slots of a pattern; a pattern that does not fit its arguments is logged and returned as it stands.
std::string FormatArgs(std::string_view pattern, fmt::format_args args);

/// Fills the slots `{}` or `{0}`, `{1}` and so on. The pattern may be a text loaded at run time.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatArgs(pattern, fmt::make_format_args(args...));
}
