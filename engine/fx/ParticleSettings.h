#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class ParticleShape {
    Circle, // a round drop or puff
    Streak, // a line along the particle's velocity (sparks)
};

// How a ParticleSystem emits and moves its particles. Sizes and speeds are in world
// units; angles in degrees counter-clockwise from +x, in the frame of the emitting
// object (a mirrored object, negative x scale, mirrors the cone).
struct ParticleSettings {
    int burst = 10;           // particles emitted at once by Play()
    float rate = 0.0f;        // particles per second after the burst, while playing
    float duration = 0.0f;    // seconds Play() keeps emitting at rate
    bool loop = false;        // keep emitting at rate until Stop()
    int maxParticles = 256;

    float lifetimeMin = 0.5f;
    float lifetimeMax = 0.5f;
    float speedMin = 1.0f;
    float speedMax = 2.0f;
    float direction = 90.0f;  // centre of the emission cone
    float spread = 30.0f;     // half-angle of the cone; 180 emits all around
    float emitRadius = 0.0f;  // particles start within this distance of the object
    Vec2 gravity{0.0f, 0.0f}; // units per second squared
    float drag = 0.0f;        // fraction of velocity lost per second (exponential)

    float startSize = 0.2f;   // circle diameter or streak width, at birth
    float endSize = 0.0f;     // at death
    float sizeVariation = 0.0f; // each particle's size is scaled by 1 +- up to this
    Ease sizeEase = Ease::Linear;  // how size moves from start to end over a life
    Ease colorEase = Ease::Linear; // InQuad keeps a spark bright until late
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    ParticleShape shape = ParticleShape::Circle;
    float streakSeconds = 0.03f; // a streak is as long as this much travel

    // Dark red drops thrown out in a cone and falling back, about 0.6 s.
    static ParticleSettings BloodSplash();
    // Short bright yellow-white streaks in all directions, about 0.25 s.
    static ParticleSettings HitSpark();
    // A few slow grey puffs that swell and fade, kicked up from the street.
    static ParticleSettings Dust();
};

} // namespace engine
