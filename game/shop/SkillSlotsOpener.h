#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace brawler {

// The shop's SLOTS button: every tap makes the skill-slot dialog afresh from its
// template (so its icons show the counts bought since), in place of one left hidden.
class SkillSlotsOpener : public engine::Component {
public:
    engine::Ref<engine::Button> slotsButton;
    engine::Ref<engine::GameObject> parent;   // where the dialog goes (the canvas)
    std::string dialogTemplate = "Shop/SelectSkillDialog";
    engine::Ref<engine::GameObject> dialog;

    void Awake() override;
    void OnDestroy() override;

    void Open();
};

} // namespace brawler
