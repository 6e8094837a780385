/*
 * Maps a progress from 0 to 1 onto a named easing curve. Most entries come from a few "in" curves,
 * which Out and InOut turn around or join; the table's order ties each name and function to its
 * `Ease` value, so a new curve goes into both at the same place.
 */
#include "engine/scene/Ease.h"

#include <array>

#include "engine/base/Math.h"

namespace {

using Curve = float (*)(float);

float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return Quad(t * t);
}
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}
float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}
float Back(float t) {
    return t * t * (2.70158f * t - 1.70158f);
}
float Elastic(float t) {
    return Expo(t) * std::cos((1 - t) * PI * 2 / 0.3f);
}

float OutBounce(float t) {
    // Four parabolas of equal steepness, of which the lowest counts. The first two meet at t = 1 /
    // 2.75, where both give 1, so the value touches 1 between bounces.
    const auto arc = [t](float middle, float top) { return 7.5625f * Quad(t - middle / 2.75f) + top; };
    return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

template <Curve In>
float Out(float t) {
    // Turns the curve by half a turn: Out<Quad>(0.25) is 1 - 0.75 * 0.75 = 0.4375.
    return 1 - In(1 - t);
}

template <Curve In>
float InOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

/// In the order of `Ease`.
constexpr std::array<NamedCurve, 18> CURVES{{
    {"linear", [](float t) { return t; }},
    {"step", [](float) { return 0.0f; }},
    {"inQuad", Quad},
    {"outQuad", Out<Quad>},
    {"inOutQuad", InOut<Quad>},
    {"inCubic", Cubic},
    {"outCubic", Out<Cubic>},
    {"inOutCubic", InOut<Cubic>},
    {"outQuart", Out<Quart>},
    {"outExpo", Out<Expo>},
    {"inSine", Sine},
    {"outSine", Out<Sine>},
    {"inOutSine", InOut<Sine>},
    {"inBack", Back},
    {"outBack", Out<Back>},
    {"inOutBack", InOut<Back>},
    {"outBounce", OutBounce},
    {"outElastic", Out<Elastic>},
}};

}  // namespace

float Eased(Ease ease, float t) {
    // The ends skip the curve, as some miss them: Expo(0) is 2^-10, and "step" would never reach
    // 1.
    return t <= 0 || t >= 1 ? Clamp01(t) : CURVES[static_cast<size_t>(ease)].curve(t);
}

std::optional<Ease> ParseEase(std::string_view name) {
    const auto* found = std::ranges::find(CURVES, name, &NamedCurve::name);
    if (found == CURVES.end()) return std::nullopt;
    return static_cast<Ease>(found - CURVES.begin());
}
