#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

inline constexpr float PI = 3.14159265358979f;

/// Cuts the fraction off. What does not fit gives the nearest int, and not-a-number gives 0.
inline int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// The nearest integer; halves go to the even neighbour (2.5 gives 2, 3.5 gives 4).
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// `from` at 0 and `to` at 1; not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `part / whole` within [0, 1], and 0 when there is no whole: the fill of a progress bar.
constexpr float Fraction(double part, double whole) {
    return whole > 0 ? Clamp01(static_cast<float>(part / whole)) : 0;
}

/// A container's size as the int that the game counts in.
template <class Container>
constexpr int Count(const Container& container) {
    return static_cast<int>(container.size());
}
