/*
 * Turns the authored shake fields into settings and passes them to the first camera controller
 * found, searching from the nearest place outwards.
 */
#include "engine/camera/ShakePreset.h"

#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine {

CameraShake::Settings ShakePreset::Settings() const {
    // Filled by position, so the order must match the members of CameraShake::Settings.
    return {strength, duration, vibrato, randomness, smoothFalloff};
}

CameraController* ShakePreset::FindController() const {
    if (auto* own = gameObject().Get<CameraController>()) return own;
    if (Camera* main = Camera::Main())
        if (auto* onMain = main->gameObject().Get<CameraController>()) return onMain;
    return gameObject().world().FindObjectOfType<CameraController>();
}

bool ShakePreset::Shake() const {
    CameraController* controller = FindController();
    if (!controller) return false;
    controller->Shake(Settings());
    return true;
}

} // namespace engine
