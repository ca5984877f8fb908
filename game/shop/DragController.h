#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"

namespace brawler {

// The drag state of the skill-slot dialog: the ghost icon that follows the finger
// (hidden except during a drag) and the name of the skill being dragged, empty when
// none is; and the skill picked by a press on its icon (Enter, a gamepad's A, a
// tap), waiting for a press on a slot, empty when none is.
class DragController : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Ref<DragController> Instance;
    };

public:
    static constexpr engine::PerProcess<&State::Instance> Instance{};
    engine::Ref<engine::GameObject> DragObject;
    std::string DragSkill;
    std::string PickedSkill;

    void Awake() override;
};

} // namespace brawler
