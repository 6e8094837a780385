/*
 * Runs fmt behind one plain function, so that a bad pattern cannot throw into its caller.
 */
#include "engine/base/Format.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

std::string FormatArgs(std::string_view pattern, fmt::format_args args) {
    try {
        return fmt::vformat(pattern, args);
    } catch (const fmt::format_error& error) {
        // This comes back here, but with a pattern that fits its arguments, so it recurses only
        // once.
        Log::Error("cannot format \"{}\": {}", pattern, error.what());
        return std::string(pattern);
    }
}
