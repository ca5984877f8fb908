#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"

namespace brawler {

// Holds the blood burst of its object, so whoever spawns it can play it.
class BloodController : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> ps;

    void Awake() override;
};

} // namespace brawler
