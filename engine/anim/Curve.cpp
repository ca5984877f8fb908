#include "engine/anim/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One coordinate of the cubic through 0, p1, p2, 1 at parameter s.
float Cubic(float p1, float p2, float s) {
    const float u = 1.0f - s;
    return 3.0f * u * u * s * p1 + 3.0f * u * s * s * p2 + s * s * s;
}

float CubicSlope(float p1, float p2, float s) {
    const float u = 1.0f - s;
    return 3.0f * u * u * p1 + 6.0f * u * s * (p2 - p1) + 3.0f * s * s * (1.0f - p2);
}

} // namespace

Curve Curve::Bezier(float c1x, float c1y, float c2x, float c2y) {
    Curve c;
    c.type_ = Type::Bezier;
    c.c1x_ = std::clamp(c1x, 0.0f, 1.0f);
    c.c1y_ = c1y;
    c.c2x_ = std::clamp(c2x, 0.0f, 1.0f);
    c.c2y_ = c2y;
    return c;
}

float Curve::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (type_) {
        case Type::Linear: return t;
        case Type::Stepped: return t >= 1.0f ? 1.0f : 0.0f;
        case Type::Bezier: return Cubic(c1y_, c2y_, SolveBezierParameter(t));
    }
    return t;
}

bool Curve::EasesWithin(float limit) const {
    // A Bezier stays within the hull of its control points; linear and stepped
    // fractions within [0, 1].
    return limit >= 1.0f && std::fabs(c1y_) <= limit && std::fabs(c2y_) <= limit;
}

// x(s) is monotonic on [0, 1] because the control x values are in [0, 1]; Newton
// steps converge in a few iterations, bisection covers the flat spots.
float Curve::SolveBezierParameter(float x) const {
    float s = x;
    for (int i = 0; i < 6; ++i) {
        const float error = Cubic(c1x_, c2x_, s) - x;
        if (std::fabs(error) < 1e-6f) return s;
        const float slope = CubicSlope(c1x_, c2x_, s);
        if (std::fabs(slope) < 1e-4f) break;
        s = std::clamp(s - error / slope, 0.0f, 1.0f);
    }
    float lo = 0.0f, hi = 1.0f;
    s = x;
    for (int i = 0; i < 24; ++i) {
        const float value = Cubic(c1x_, c2x_, s);
        if (std::fabs(value - x) < 1e-6f) break;
        (value < x ? lo : hi) = s;
        s = 0.5f * (lo + hi);
    }
    return s;
}

} // namespace engine
