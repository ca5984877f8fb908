/*
 * Adds its own object to the combat camera's targets when enabled and removes it when disabled,
 * finding the camera through CameraFollow::Instance.
 */
#include "game/boss/DuelCameraTarget.h"

#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "game/combat/CameraFollow.h"

namespace brawler {
namespace {

// Null when there is no CameraFollow or it holds no camera controller.
engine::CameraController* Controller() {
    CameraFollow* follow = CameraFollow::Instance.Get();
    return follow ? follow->cameraController.Get() : nullptr;
}

} // namespace

void DuelCameraTarget::OnEnable() {
    engine::CameraController* camera = Controller();
    if (!camera) return;
    camera->AddTarget(engine::Ref<engine::GameObject>(gameObject()), influenceX, 0.0f, rampTime);
    added_ = true;
}

void DuelCameraTarget::OnDisable() {
    // If no camera was found on enabling, there is no target to remove.
    if (!added_) return;
    added_ = false;
    if (engine::CameraController* camera = Controller()) camera->RemoveTarget(gameObject(), rampTime);
}

} // namespace brawler
