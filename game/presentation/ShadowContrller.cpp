/*
 * Awake hides the shadow at the object's x and restarts the timer; once the summed frame times
 * exceed shadowAppearTime, each Update shows the shadow and sets its x from the bone.
 */
#include "game/presentation/ShadowContrller.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace brawler {

void ShadowContrller::Awake() {
    skeAni = gameObject().Get<engine::SkeletonDrawable>();
    if (shadowGo) {
        shadowGo->transform().SetWorldX(transform().position().x);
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
    // An unknown bone name leaves the shadow visible at its last x.
    if (bone < 0) return;
    shadowGo->transform().SetWorldX(skeAni->BoneWorldPosition(bone).x);
}

} // namespace brawler
