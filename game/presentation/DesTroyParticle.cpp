/*
 * Waits for its particle system to stop, then spawns the follow-ups and recycles its own object;
 * Destroy skips the follow-ups.
 */
#include "game/presentation/DesTroyParticle.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ObjectPool.h"

namespace brawler {

void DesTroyParticle::Awake() {
    p = gameObject().Get<engine::ParticleSystem>();
    if (p) p->Play();
}

void DesTroyParticle::Update() {
    if (!p || !p->IsStopped()) return;
    // The shorter list sets the count, so a path without a place is ignored.
    const std::size_t count = particle.size() < place.size() ? particle.size() : place.size();
    for (std::size_t i = 0; i < count; ++i) engine::ObjectPool::Spawn(particle[i], place[i]);
    engine::ObjectPool::Recycle(gameObject());
}

void DesTroyParticle::Destroy() { StartRoutine(RecycleNow()); }

engine::Routine DesTroyParticle::RecycleNow() {
    engine::ObjectPool::Recycle(gameObject());
    co_return;
}

} // namespace brawler
