/*
 * Value arithmetic on a pair of floats. The operators work component by component and return new
 * values, except the compound ones, which change their left side. Normalized and MoveTowards treat
 * lengths near zero apart, since both divide by the length.
 */
#pragma once
#include <cmath>
#include "engine/core/PortableMath.h"

namespace engine {

// A 2D vector in world units or canvas pixels, depending on where it is used.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison without tolerance: 0 equals -0, and a NaN component makes vectors unequal.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
    // (3, 4) has length 5 and gives (0.6, 0.8); a length of 1e-6 or less gives the zero vector.
    Vec2 Normalized() const { const float l = Length(); return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{}; }
    // Rotates counter-clockwise by an angle in degrees.
    Vec2 Rotated(float degrees) const {
        const PortableMath::SinCos t = PortableMath::SinCosDegrees(degrees);
        return {x * t.cos - y * t.sin, x * t.sin + y * t.cos};
    }
    // Moves towards target by at most maxDelta, never overshooting.
    static Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDelta) {
        const Vec2 d = to - from;
        const float l = d.Length();
        // From (0, 0) to (10, 0), a maxDelta of 4 gives (4, 0), while 12 lands exactly on the
        // target.
        if (l <= maxDelta || l < 1e-6f) return to;
        return from + d * (maxDelta / l);
    }
    // t is not clamped: 0.5 gives the midpoint, 1.5 goes beyond b.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

} // namespace engine
