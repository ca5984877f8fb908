#pragma once
#include "engine/core/Vec2.h"

namespace engine {

// An axis-aligned rectangle; x, y is the top-left corner in canvas pixels (y grows down).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    // Whether the two share some area (touching edges do not count).
    constexpr bool Overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    constexpr Rect Inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    static constexpr Rect FromCenter(Vec2 c, Vec2 size) { return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y}; }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
