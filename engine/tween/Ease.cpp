/*
 * Turns a time fraction into an eased one. Evaluate settles the end points and NaN itself, then
 * Curve picks the formula. Only time is clamped, so OutBack at 0.5 gives about 1.09.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/PortableMath.h"

namespace engine {
namespace {


float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    // n is d squared, so this piece reaches exactly 1 at t = 1/d. The later pieces shift the same
    // parabola: the second dips to 0.75 at 1.5/d and is back at 1 at 2/d.
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

float InOutBounce(float t) {
    return t < 0.5f ? 0.5f * InBounce(2.0f * t) : 0.5f + 0.5f * OutBounce(2.0f * t - 1.0f);
}

float OutBack(float t) {
    // The usual overshoot of about 10 %.
    constexpr float s = 1.70158f;
    const float u = t - 1.0f;
    return 1.0f + u * u * ((s + 1.0f) * u + s);
}

float Curve(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InOutSine: return 0.5f * (1.0f - PortableMath::CosDegrees(180.0f * t));
    case Ease::InBounce: return InBounce(t);
    case Ease::InOutBounce: return InOutBounce(t);
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InQuad: return t * t;
    case Ease::OutBack: return OutBack(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutCubic: {
        const float u = 1.0f - t;
        return 1.0f - u * u * u;
    }
    }
    // Reached only by a value outside the enum, which then runs linearly.
    return t;
}

} // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f; // also catches NaN
    if (t >= 1.0f) return 1.0f;
    return Curve(ease, t);
}

} // namespace engine
