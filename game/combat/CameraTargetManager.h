#pragma once
#include "engine/camera/CameraController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace brawler {

// Makes the scene's fighter the follow target of the 2D camera controller next to it.
class CameraTargetManager : public engine::Component {
public:
    engine::Ref<engine::CameraController> cameraController;

    void Awake() override;
    void Start() override;
};

} // namespace brawler
