#pragma once

#include <optional>

#include "engine/base/Math.h"

/// A point, size or direction. Everywhere in the engine y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    /// Axis 0 is x and axis 1 is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    float Length() const { return std::hypot(x, y); }
};

/// Goes at most `distance` from `from` toward `to`, without overshooting.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float distance) {
    const float gap = (to - from).Length();
    return gap <= distance ? to : Lerp(from, to, distance / gap);
}

struct Vec2i {
    int x = 0;
    int y = 0;

    constexpr Vec2i operator+(Vec2i other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2i operator-(Vec2i other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const Vec2i&) const = default;
};

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
};

struct Rect {
    /// The lower left corner.
    Vec2 min;
    Vec2 size;

    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min, max - min}; }
    constexpr bool operator==(const Rect&) const = default;

    constexpr Vec2 Max() const { return min + size; }
    /// The point at these fractions of the width and the height.
    constexpr Vec2 At(Vec2 fractions) const { return min + size * fractions; }
    constexpr Vec2 Center() const { return At({0.5f, 0.5f}); }
    constexpr bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= Max().x && point.y <= Max().y;
    }
    constexpr Rect Inset(const Insets& by) const { return {min + Vec2{by.left, by.bottom}, size - by.Total()}; }
    constexpr Rect Intersect(const Rect& other) const {
        return Between({std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                       {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
    }
    /// The smallest rectangle around both.
    constexpr Rect Union(const Rect& other) const {
        return Between({std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                       {std::max(Max().x, other.Max().x), std::max(Max().y, other.Max().y)});
    }
};

/// An affine map of the plane.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise by `degrees`, then moves to `position`.
    static Transform From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float cos = std::cos(degrees * PI / 180);
        const float sin = std::sin(degrees * PI / 180);
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }

    constexpr Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    /// Applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }

    /// Nothing when the plane is squashed flat.
    constexpr std::optional<Transform> Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return std::nullopt;
        Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size{std::abs(xAxis.x * rect.size.x) + std::abs(yAxis.x * rect.size.y),
                        std::abs(xAxis.y * rect.size.x) + std::abs(yAxis.y * rect.size.y)};
        return {*this * rect.Center() - size / 2, size};
    }
};
