/*
 * Chooses the time step passed to Step on each update; freeze outranks unscaledTime.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/Time.h"

namespace engine {

void SkeletonGraphic::Update() {
    Step(freeze ? 0.0f : (unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()));
}

} // namespace engine
