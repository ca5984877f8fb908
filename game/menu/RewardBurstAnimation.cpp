/*
 * Starts and stops the burst through the "Running" parameter, rewinding the animator first so that
 * neither change begins from a half-played state.
 */
#include "game/menu/RewardBurstAnimation.h"

#include "engine/core/GameObject.h"

namespace brawler {

void RewardBurstAnimation::Start() {
    if (!BurstAnimator) BurstAnimator = gameObject().Get<engine::Animator>();
}

engine::Animator* RewardBurstAnimation::Burst() {
    // Looked up here as well, so a call made before Start still finds the animator; without one,
    // showing and hiding do nothing.
    if (!BurstAnimator) BurstAnimator = gameObject().Get<engine::Animator>();
    return BurstAnimator.Get();
}

void RewardBurstAnimation::ShowStartAnimation() {
    if (engine::Animator* animator = Burst()) {
        animator->Rewind();
        animator->SetTrigger("Running");
    }
}

void RewardBurstAnimation::HideStartAnimation() {
    if (engine::Animator* animator = Burst()) {
        animator->Rewind();
        animator->SetBool("Running", false);
    }
}

} // namespace brawler
