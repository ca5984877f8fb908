#pragma once
#include "engine/core/Component.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"

namespace brawler {

// Marks the scene's ground (the street the figures stand on) for everyone to find.
class GroundController : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Ref<GroundController> Instance;
    };

public:
    static constexpr engine::PerProcess<&State::Instance> Instance{};

    void Awake() override;
};

} // namespace brawler
