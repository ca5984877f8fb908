/*
 * Looks up the particle system on its own object when it wakes.
 */
#include "game/presentation/BloodController.h"

#include "engine/core/GameObject.h"

namespace brawler {

void BloodController::Awake() { ps = gameObject().Get<engine::ParticleSystem>(); }

} // namespace brawler
