/*
 * Publishes itself as Instance and passes requests for following, shakes and the zoom on to the
 * camera parts it holds; a part that is not set is skipped.
 */
#include "game/combat/CameraFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace brawler {

void CameraFollow::Awake() {
    Instance = this;
    cameraController = gameObject().Get<engine::CameraController>();
    // The camera holds its authored place while the fighter drops in.
    if (cameraController) cameraController->SetFollowing(false);
}

void CameraFollow::StartFollow() {
    if (cameraController) cameraController->SetFollowing(true);
}

void CameraFollow::ShakeDead() {
    engine::Log::Info("Shake");
    if (deadShakeCam) deadShakeCam->Shake();
}

void CameraFollow::ShakeRecovery() {
    engine::Log::Info("Shake");
    if (recoveryShakeCam) recoveryShakeCam->Shake();
}

void CameraFollow::ZoomIn() {
    // isZoomed is not cleared here, so later calls do nothing.
    if (isZoomed) return;
    isZoomed = true;
    if (!cameraController) return;
    cameraController->DollyZoom(TargetFOV, Duration, EaseType);
    // Half the current screen size plus ZoomAmount: a size of 10 with -0.2 gives 4.8.
    cameraController->UpdateScreenSize(ZoomAmount + cameraController->ScreenSizeInWorldUnits() * 0.5f, Duration,
                                       EaseType);
    // Waits as long as the two camera moves above, so listeners hear of the zoom at its end.
    Schedule(Duration, [] { OnCompleteZoomIn.Invoke(); });
}

} // namespace brawler
