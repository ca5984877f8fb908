/*
 * Advances the object's local rotation each frame, wrapped at 360 degrees so that the angle never
 * grows without limit.
 */
#include "game/ui/LightSpin.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace brawler {

void LightSpin::Update() {
    float& angle = transform().localRotation;
    angle = std::fmod(angle + degreesPerSecond * engine::Time::UnscaledDeltaTime(), 360.0f);
}

} // namespace brawler
