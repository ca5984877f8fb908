#pragma once
#include "engine/camera/CameraController.h"
#include "engine/camera/ShakePreset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace brawler {

// The combat camera's switchboard, on the object of the 2D camera controller: the
// camera keeps still until the fight begins (StartFollow), and offers the two
// authored shakes and a one-time zoom-in.
class CameraFollow : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Ref<CameraFollow> Instance;
        engine::Event<> OnCompleteZoomIn;
    };

public:
    static constexpr engine::PerProcess<&State::Instance> Instance{};
    static constexpr engine::PerProcess<&State::OnCompleteZoomIn> OnCompleteZoomIn{};
    engine::Ref<engine::CameraController> cameraController;
    engine::Ref<engine::ShakePreset> recoveryShakeCam;
    engine::Ref<engine::ShakePreset> deadShakeCam;
    float TargetFOV = 30.0f;
    float Duration = 2.0f;
    engine::Ease EaseType = engine::Ease::InOutSine;
    float ZoomAmount = -0.2f;
    bool isZoomed = false;

    void StartFollow();
    void ShakeDead();
    void ShakeRecovery();
    void ZoomIn();

    void Awake() override;
};

} // namespace brawler
