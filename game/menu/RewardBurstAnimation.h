#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"

namespace brawler {

// The burst of light behind a paid reward: an animator with a "Running" parameter
// whose running state plays the burst.
class RewardBurstAnimation : public engine::Component {
public:
    engine::Ref<engine::Animator> BurstAnimator;

    void Start() override;
    void ShowStartAnimation();
    void HideStartAnimation();

private:
    engine::Animator* Burst();
};

} // namespace brawler
