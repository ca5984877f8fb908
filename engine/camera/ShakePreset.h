#pragma once
#include "engine/camera/CameraShake.h"
#include "engine/core/Component.h"

namespace engine {

class CameraController;

// A shake authored in the scene (the recovery and the death shake of the combat
// camera). Shake() hands these settings to the camera controller on the same
// object, or else to the main camera's, or else to any in the scene.
class ShakePreset : public Component {
public:
    float strength = 0.3f;    // world units
    float duration = 0.3f;    // seconds
    float vibrato = 20.0f;    // swings per second
    float randomness = 90.0f; // degrees
    bool smoothFalloff = true;

    // False when no camera controller was found (nothing shakes then).
    bool Shake() const;
    CameraShake::Settings Settings() const;

private:
    CameraController* FindController() const;
};

} // namespace engine
