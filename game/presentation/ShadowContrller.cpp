/*
 * Awake hides the shadow and zeroes a timer. Update runs the timer and, once it passes
 * shadowAppearTime, shows the shadow and calls Follow each frame to copy the bone's world x while
 * keeping the shadow's own y.
 */
#include "game/presentation/ShadowContrller.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace brawler {

void ShadowContrller::Awake() {
    skeAni = gameObject().Get<engine::SkeletonDrawable>();
    if (shadowGo) {
        engine::Transform& shadow = shadowGo->transform();
        shadow.SetPosition({transform().position().x, shadow.position().y});
        shadowGo->SetActive(false);
    }
    shadowCount = 0.0f;
}

void ShadowContrller::Update() {
    shadowCount += engine::Time::DeltaTime();
    if (shadowCount <= shadowAppearTime) return;
    if (shadowGo) shadowGo->SetActive(true);
    Follow();
}

void ShadowContrller::Follow() {
    if (!shadowGo || !skeAni) return;
    const int bone = skeAni->skeleton.FindBoneIndex(shadowBone);
    // A bone name the skeleton lacks leaves the shadow at its last place.
    if (bone < 0) return;
    engine::Transform& shadow = shadowGo->transform();
    shadow.SetPosition({skeAni->BoneWorldPosition(bone).x, shadow.position().y});
}

} // namespace brawler
