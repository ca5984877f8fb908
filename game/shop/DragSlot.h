#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/DropHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brawler {

class SkillInfo;
class SkillManager;

// One of the three skill-slot frames of the slot dialog. A skill dropped on it is
// placed in slot SlotIndex unless it already sits in a slot; so is a skill picked on
// its icon when the slot itself is pressed (the keyboard's and gamepad's way). The
// close button empties it. It shows the stored slot when it starts and after every
// change.
class DragSlot : public engine::Component, public engine::DropHandler {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Event<const SkillInfo*> OnDropSkill;
    };

public:
    static constexpr engine::PerProcess<&State::OnDropSkill> OnDropSkill{};

    engine::Ref<engine::Image> slotImage;
    int SlotIndex = 0;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> placeButton;
    engine::Ref<engine::Text> numberText;
    std::string info;   // the SkillName shown, empty when the slot is free

    void Start() override;
    void OnDestroy() override;

    void OnDrop(const engine::PointerEventData& data) override;
    void OnPlaceClick();
    void Display(const SkillInfo* sInfo);
    void SetSkillInfo(const SkillInfo* sInfo);
    void OnCloseClick();

private:
    void Place(const std::string& skillName);
    // Runs use on the skills, when there are any; false when it met a slot number
    // they do not have.
    bool WithSlot(const std::function<void(SkillManager&)>& use) const;
};

} // namespace brawler
