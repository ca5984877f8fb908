/*
 * Caches the skeleton animation of its own object in Awake, then writes startColor into that
 * skeleton in Start.
 */
#include "game/shop/SetSkeColor.h"

#include "engine/core/GameObject.h"

namespace brawler {

void SetSkeColor::Awake() { skeAni = gameObject().Get<engine::SkeletonAnimation>(); }

void SetSkeColor::Start() {
    if (skeAni) skeAni->skeleton.color = startColor;
}

} // namespace brawler
