#pragma once
#include "engine/core/Vec2.h"

namespace engine {

// One running shake of the camera: an offset that swings from side to side
// `vibrato` times a second, each swing turned by up to `randomness` degrees from
// the opposite of the last, with an amplitude that starts at `strength` and dies
// away to exactly zero over `duration` (smoothly, or in a straight line).
// Directions come from engine::Random, so a seeded game shakes the same way.
class CameraShake {
public:
    struct Settings {
        float strength = 0.3f;    // world units
        float duration = 0.3f;    // seconds
        float vibrato = 20.0f;    // swings per second
        float randomness = 90.0f; // degrees, 0..180
        bool smoothFalloff = true;
    };

    explicit CameraShake(const Settings& settings);

    // Advances by dt seconds and returns the offset at the new time.
    Vec2 Advance(float dt);
    bool Done() const { return elapsed_ >= settings_.duration; }

private:
    Vec2 NextDirection() const;
    float Amplitude() const;

    Settings settings_;
    float elapsed_ = 0.0f;
    float phase_ = 0.0f;  // 0..1 through the current swing
    Vec2 from_;           // swing start (unit direction, or zero for the first swing)
    Vec2 to_;             // swing end (unit direction)
};

} // namespace engine
