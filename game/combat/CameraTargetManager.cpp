/*
 * Looks up the controller in Awake() and registers the fighter in Start(); if either is missing,
 * no target is added.
 */
#include "game/combat/CameraTargetManager.h"

#include "engine/core/GameObject.h"
#include "game/combat/Player.h"

namespace brawler {

void CameraTargetManager::Awake() { cameraController = gameObject().Get<engine::CameraController>(); }

void CameraTargetManager::Start() {
    Player* fighter = Player::Instance.Get();
    if (!fighter || !cameraController) return;
    // Full pull on both axes, with no ramp.
    cameraController->AddTarget(fighter->transform(), 1.0f, 1.0f, 0.0f, {0.0f, 0.0f});
}

} // namespace brawler
