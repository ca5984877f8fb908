#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"
#include "engine/fx/ParticleSystem.h"

namespace brawler {

// A pooled one-shot effect: it plays its particles, and once they have all died it
// leaves its follow-up objects at their places and goes back to the object pool.
class DesTroyParticle : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> p;
    // Template paths of the follow-ups; place[i] is where particle[i] appears.
    std::vector<std::string> particle;
    std::vector<engine::Vec2> place;

    void Awake() override;
    void Update() override;

    // Returns the effect to the pool at once, as a routine of its own.
    void Destroy();

private:
    engine::Routine RecycleNow();
};

} // namespace brawler
