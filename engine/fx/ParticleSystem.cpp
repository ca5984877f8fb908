/*
 * Emits particles in world space, moves and ages them, and draws them as circles or streaks. Play
 * starts an emission and Update carries it on; both create particles through Emit, which enforces
 * the cap and has Spawn set up each one. Update simulates before it emits, so particles born from
 * the rate are not aged in the step that creates them. The emission's progress is kept apart from
 * the particles, which live on after it ends.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace engine {

void ParticleSystem::Play() {
    const std::uint64_t frame = Time::FrameCount();
    // playedFrame_ starts at 0, so without everPlayed_ a first Play on frame 0 would count as a
    // repeat.
    if (everPlayed_ && playedFrame_ == frame) return;
    everPlayed_ = true;
    playedFrame_ = frame;
    emittedFor_ = 0.0f;
    carry_ = 0.0f;
    emitting_ = settings.rate > 0.0f && (settings.loop || settings.duration > 0.0f);
    Emit(settings.burst);
}

void ParticleSystem::Emit(int count) {
    // Particles over the cap are dropped, not postponed: with a cap of 256 and 250 alive, a count
    // of 10 emits 6. Room turns negative when the cap is lowered below the living count, and then
    // nothing is emitted.
    const int room = std::max(settings.maxParticles, 0) - int(particles_.size());
    if (std::min(count, room) <= 0) return;
    // Where the emitter stands is the same for every particle of one burst.
    const Transform& t = transform();
    const Emitter from{t.LossyScale().x < 0.0f, t.WorldRotation(), t.position()};
    for (int i = 0; i < std::min(count, room); ++i) particles_.push_back(Spawn(from));
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

ParticleSystem::Particle ParticleSystem::Spawn(const Emitter& from) const {
    float angle = settings.direction + Random::Range(-settings.spread, settings.spread);
    // Mirrors the angle about the vertical before the object's rotation is added: 30 becomes 150,
    // while 90 stays.
    if (from.mirrored) angle = 180.0f - angle;
    angle += from.rotation;
    Particle p;
    const Vec2 along = Vec2{1.0f, 0.0f}.Rotated(angle);
    p.velocity = along * Random::Range(settings.speedMin, settings.speedMax);
    // The square root spreads the starts evenly over the disc; a plain factor would crowd them at
    // the centre.
    const Vec2 jitter = Vec2{1.0f, 0.0f}.Rotated(Random::Range(0.0f, 360.0f)) * (settings.emitRadius * std::sqrt(Random::Value()));
    p.position = from.position + jitter;
    // The floor keeps the division by lifetime in Draw away from zero.
    p.lifetime = std::max(Random::Range(settings.lifetimeMin, settings.lifetimeMax), 1e-3f);
    p.sizeScale = 1.0f + Random::Range(-settings.sizeVariation, settings.sizeVariation);
    return p;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() { Stop(true); }

void ParticleSystem::Update() {
    const float dt = Time::DeltaTime();
    if (dt <= 0.0f) return;
    Simulate(dt);
    EmitContinuous(dt);
}

void ParticleSystem::Simulate(float dt) {
    // The exponential makes drag independent of the frame rate: two half steps keep the same share
    // of velocity as one whole step.
    const float keep = settings.drag > 0.0f ? std::exp(-settings.drag * dt) : 1.0f;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + settings.gravity * dt) * keep;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::EmitContinuous(float dt) {
    if (!emitting_) return;
    // At a rate of 30 and a dt of 0.05, 1.5 particles are owed: one is emitted and 0.5 carried, so
    // the next step emits two.
    carry_ += settings.rate * dt;
    const int whole = int(carry_);
    carry_ -= float(whole);
    Emit(whole);
    emittedFor_ += dt;
    if (!settings.loop && emittedFor_ >= settings.duration) emitting_ = false;
}

void ParticleSystem::Draw(DrawList& list, const Affine& view) const {
    if (particles_.empty()) return;
    list.SetTransform(view);
    for (const auto& p : particles_) {
        const float f = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float grow = Evaluate(settings.sizeEase, f);
        const float size = (settings.startSize + (settings.endSize - settings.startSize) * grow) * p.sizeScale;
        const Color color = Color::Lerp(settings.startColor, settings.endColor, Evaluate(settings.colorEase, f));
        if (size <= 0.0f || color.a <= 0.0f) continue;
        // A streak no longer than half its width is drawn as a circle, so a particle that has
        // almost stopped stays visible.
        const Vec2 trail = p.velocity * settings.streakSeconds;
        if (settings.shape == ParticleShape::Streak && trail.Length() > size * 0.5f)
            list.Line(p.position - trail, p.position, size, color, true);
        else
            list.Circle(p.position, size * 0.5f, color);
    }
}

} // namespace engine
