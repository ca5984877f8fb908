/*
 * Produces a shake offset by blending between unit directions, one swing per unit of phase_, and
 * scaling the blend by strength and the remaining amplitude.
 */
#include "engine/camera/CameraShake.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace engine {

CameraShake::CameraShake(const Settings& settings) : settings_(settings) {
    settings_.duration = std::max(settings_.duration, 0.0f);
    settings_.vibrato = settings_.vibrato > 0.0f ? settings_.vibrato : 10.0f;
    settings_.randomness = std::clamp(settings_.randomness, 0.0f, 180.0f);
    to_ = Vec2{1.0f, 0.0f}.Rotated(Random::Range(0.0f, 360.0f));
}

Vec2 CameraShake::NextDirection() const {
    const float turn = Random::Range(-settings_.randomness, settings_.randomness);
    return (-to_).Rotated(turn);
}

// Halfway through, the linear falloff gives 0.5 and the smooth one 0.25.
float CameraShake::Amplitude() const {
    if (settings_.duration <= 0.0f) return 0.0f;
    const float left = 1.0f - std::clamp(elapsed_ / settings_.duration, 0.0f, 1.0f);
    // Smooth: fast at first, easing into the rest (a quadratic tail).
    return settings_.smoothFalloff ? left * left : left;
}

Vec2 CameraShake::Advance(float dt) {
    if (Done()) return {};
    elapsed_ += std::max(dt, 0.0f);
    phase_ += std::max(dt, 0.0f) * settings_.vibrato;
    // A long frame can span several swings: dt 0.12 at vibrato 20 adds 2.4, so from phase 0 two
    // new directions are drawn and phase_ ends at 0.4.
    while (phase_ >= 1.0f) {
        phase_ -= 1.0f;
        from_ = to_;
        to_ = NextDirection();
    }
    if (Done()) return {};
    // Smoothstep, so each swing starts and ends at zero speed.
    const float s = phase_ * phase_ * (3.0f - 2.0f * phase_);
    return Vec2::Lerp(from_, to_, s) * (settings_.strength * Amplitude());
}

} // namespace engine
