/*
 * Gives ready-made particle settings for three effects. Each function starts from the default
 * settings, overrides the fields that shape its effect and returns the result by value, so a
 * caller can adjust its copy without changing later ones. A field that is not set here follows the
 * defaults, and a change to those reaches the effects too.
 */
#include "engine/fx/ParticleSettings.h"

namespace engine {

ParticleSettings ParticleSettings::BloodSplash() {
    ParticleSettings s;
    s.burst = 26;
    s.lifetimeMin = 0.4f;
    s.lifetimeMax = 0.65f;
    s.speedMin = 4.0f;
    s.speedMax = 16.0f;
    s.direction = 35.0f; // out and up; the enemy's left and right bursts are mirrored
    s.spread = 30.0f;
    s.emitRadius = 0.15f;
    s.gravity = {0.0f, -32.0f};
    s.drag = 0.8f;
    s.startSize = 0.34f;
    s.endSize = 0.1f;
    s.sizeVariation = 0.45f;
    s.colorEase = Ease::InQuad;
    s.startColor = Color::Rgb8(150, 8, 16);
    // The last argument is the alpha: the drops darken and fade to nothing instead of vanishing at
    // full strength.
    s.endColor = Color::Rgb8(90, 0, 8, 0);
    return s;
}

ParticleSettings ParticleSettings::HitSpark() {
    ParticleSettings s;
    s.burst = 16;
    s.lifetimeMin = 0.12f;
    s.lifetimeMax = 0.25f;
    s.speedMin = 12.0f;
    s.speedMax = 26.0f;
    s.direction = 0.0f;
    s.spread = 180.0f;
    s.gravity = {0.0f, -6.0f};
    s.drag = 3.0f;
    s.startSize = 0.14f;
    s.endSize = 0.05f;
    s.sizeVariation = 0.3f;
    s.colorEase = Ease::InQuad;
    s.startColor = Color(1.0f, 1.0f, 0.86f, 1.0f);
    s.endColor = Color(1.0f, 0.78f, 0.2f, 0.0f);
    // The only one of the three that sets a shape; the others keep the default.
    s.shape = ParticleShape::Streak;
    s.streakSeconds = 0.035f;
    return s;
}

ParticleSettings ParticleSettings::Dust() {
    ParticleSettings s;
    s.burst = 9;
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 0.9f;
    s.speedMin = 0.8f;
    s.speedMax = 2.2f;
    s.direction = 90.0f;
    s.spread = 75.0f;
    s.emitRadius = 0.4f;
    // Positive, unlike in the other two effects, so the dust drifts upward.
    s.gravity = {0.0f, 0.6f};
    s.drag = 2.0f;
    s.startSize = 0.5f;
    // Larger than the start size: a puff grows 2.4 times while only the alpha of its colour falls,
    // from 0.55 to 0.
    s.endSize = 1.2f;
    s.sizeVariation = 0.35f;
    s.sizeEase = Ease::OutQuad;
    s.startColor = Color(0.62f, 0.6f, 0.56f, 0.55f);
    s.endColor = Color(0.62f, 0.6f, 0.56f, 0.0f);
    return s;
}

} // namespace engine
