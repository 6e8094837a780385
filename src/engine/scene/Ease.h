#pragma once

#include <optional>
#include <string_view>

enum class Ease {
    LINEAR,
    STEP,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    OUT_QUART,
    OUT_EXPO,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_BACK,
    OUT_BACK,
    IN_OUT_BACK,
    OUT_BOUNCE,
    OUT_ELASTIC,
};

/// The progress at time `t`. Every curve gives exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

/// From a name in camel case, such as "outBack".
std::optional<Ease> ParseEase(std::string_view name);
