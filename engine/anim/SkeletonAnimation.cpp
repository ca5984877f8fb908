/*
 * Passes each frame's delta time to the shared step that poses the skeleton.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Time.h"

namespace engine {

void SkeletonAnimation::Update() {
    Step(Time::DeltaTime());
}

} // namespace engine
