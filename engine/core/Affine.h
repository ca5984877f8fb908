#pragma once
#include <cmath>

#include "engine/core/Vec2.h"

namespace engine {

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this * o: apply o first, then this.
    constexpr Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // Mean length scale, used for stroke widths and radii.
    float Scale() const { return std::sqrt(std::fabs(a * d - b * c)); }
    static constexpr Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine ScaleBy(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine Rotate(float degrees) { return Rotate(PortableMath::SinCosDegrees(degrees)); }
    static constexpr Affine Rotate(PortableMath::SinCos t) { return {t.cos, t.sin, -t.sin, t.cos, 0, 0}; }
    // Translate * Rotate * Scale, the order of a scene transform.
    static Affine TRS(Vec2 t, float degrees, Vec2 s) { return TRS(t, PortableMath::SinCosDegrees(degrees), s); }
    // The same with the rotation's sine and cosine worked out already (kept by
    // transforms whose rotation stands while they move).
    static constexpr Affine TRS(Vec2 t, PortableMath::SinCos turn, Vec2 s) { return Translate(t) * Rotate(turn) * ScaleBy(s); }
};

} // namespace engine
