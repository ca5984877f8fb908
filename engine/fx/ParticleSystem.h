#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Drawable.h"
#include "engine/core/Vec2.h"
#include "engine/fx/ParticleSettings.h"

namespace engine {

// A small CPU particle effect (blood burst, hit spark, dust). Particles are born at
// the object's world position and then live in world space, so moving the object
// later does not drag them along. They advance on game time (frozen at time scale 0)
// and take their randomness from engine::Random.
//
// Play() emits the burst and, with a rate, keeps emitting for `duration` seconds
// (or until Stop() when looping). Play() twice in one frame emits once, so an effect
// that plays itself at creation may also have playOnEnable set.
class ParticleSystem : public Drawable {
public:
    ParticleSettings settings;
    bool playOnEnable = true;

    void Play();
    void Emit(int count);
    // Ends the emission; living particles run out their lives. With clear they go at once.
    void Stop(bool clear = false);
    bool IsPlaying() const { return emitting_; }
    // Not emitting and no particle left: the effect is over.
    bool IsStopped() const { return !emitting_ && particles_.empty(); }
    std::size_t AliveCount() const { return particles_.size(); }

    void OnEnable() override;
    // Switching the effect off (a pooled effect being recycled) clears it.
    void OnDisable() override;
    void Update() override;
    void Draw(DrawList& list, const Affine& view) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float sizeScale = 1.0f;
    };

    void Simulate(float dt);
    void EmitContinuous(float dt);
    // The emitter's mirroring, world rotation and world position.
    struct Emitter {
        bool mirrored;
        float rotation;
        Vec2 position;
    };
    Particle Spawn(const Emitter& from) const;

    std::vector<Particle> particles_;
    float emittedFor_ = 0.0f;
    float carry_ = 0.0f;           // fractional particles owed by the rate
    std::uint64_t playedFrame_ = 0;
    bool everPlayed_ = false;
    bool emitting_ = false;
};

} // namespace engine
