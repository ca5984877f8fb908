#pragma once
#include "engine/core/Component.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"

namespace brawler {

// Marks the scene's ground (the street the figures stand on) for everyone to find.
class GroundController : public engine::Component {
public:
    static constexpr engine::PerProcess<engine::Ref<GroundController>, "GroundController::Instance"> Instance{};

    void Awake() override;
};

} // namespace brawler
