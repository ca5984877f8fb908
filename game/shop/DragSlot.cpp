/*
 * Turns a drop, a press or a close tap on a slot frame into a change of the stored slots, then
 * redraws the frame. Drops and presses both end in Place, which looks the skill up by name and
 * announces it; SetSkillInfo then stores it. Each call that takes SlotIndex runs inside WithSlot,
 * which turns the exception for a bad index into a log line and false.
 */
#include "game/shop/DragSlot.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/shop/DragController.h"
#include "game/shop/SkillManager.h"

namespace brawler {

void DragSlot::Start() {
    if (closeButton) closeButton->onClick.Add(this, &DragSlot::OnCloseClick);
    if (placeButton) placeButton->onClick.Add(this, &DragSlot::OnPlaceClick);
    // False means SlotIndex is out of range, and the frame is then drawn as free. With no
    // SkillManager the result is true and nothing is drawn.
    if (!WithSlot([this](SkillManager& skills) { Display(skills.GetSkill(SlotIndex)); })) Display(nullptr);
}

void DragSlot::OnDestroy() {
    if (closeButton) closeButton->onClick.Remove(this, &DragSlot::OnCloseClick);
    if (placeButton) placeButton->onClick.Remove(this, &DragSlot::OnPlaceClick);
}

void DragSlot::Display(const SkillInfo* sInfo) {
    info = sInfo ? sInfo->SkillName : std::string();
    // The badge is the parent of the count's label, so switching it off takes the count with it.
    engine::GameObject* badge = numberText ? numberText->gameObject().Parent() : nullptr;
    if (!sInfo) {
        // A free slot is hidden by a fully transparent tint; the white tint below undoes it when a
        // skill comes in.
        if (slotImage) slotImage->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        if (badge) badge->SetActive(false);
        return;
    }
    if (slotImage) {
        slotImage->SetColor(engine::Color::White());
        slotImage->SetSprite(sInfo->Icon);
    }
    if (badge) badge->SetActive(true);
    if (numberText) numberText->SetText(std::to_string(sInfo->Number()));
}

void DragSlot::OnDrop(const engine::PointerEventData&) {
    const DragController* controller = DragController::Instance.Get();
    if (controller) Place(controller->DragSkill);
}

void DragSlot::OnPlaceClick() {
    DragController* controller = DragController::Instance.Get();
    if (!controller || controller->PickedSkill.empty()) return;
    // Place takes its name by reference, so a copy is needed: clearing PickedSkill first would
    // empty the name passed on. The pick is spent even if the slot refuses the skill.
    const std::string picked = controller->PickedSkill;
    controller->PickedSkill.clear();
    Place(picked);
}

// A dropped skill and a picked one take the same way in.
void DragSlot::Place(const std::string& skillName) {
    const SkillManager* manager = SkillManager::Instance();
    if (skillName.empty() || !manager) return;
    const SkillInfo* skill = manager->GetSkillInfoByName(skillName);
    // Runs before anything is stored, so listeners also hear of a skill that SetSkill then
    // refuses, and get null for an unknown name.
    OnDropSkill.Invoke(skill);
    SetSkillInfo(skill);
}

void DragSlot::SetSkillInfo(const SkillInfo* sInfo) {
    if (!sInfo) return;
    WithSlot([this, sInfo](SkillManager& skills) {
        // On a refusal the frame keeps showing what it held.
        if (skills.SetSkill(SlotIndex, sInfo)) Display(sInfo);
    });
}

void DragSlot::OnCloseClick() {
    WithSlot([this](SkillManager& skills) {
        skills.SetSkill(SlotIndex, nullptr);
        Display(nullptr);
    });
}

// A slot number the skills do not have (a template's mistake) costs only the one
// action, and says so.
bool DragSlot::WithSlot(const std::function<void(SkillManager&)>& use) const {
    SkillManager* skills = SkillManager::Instance();
    if (!skills) return true;
    try {
        use(*skills);
        return true;
    } catch (const std::out_of_range& e) {
        engine::Log::Error(e.what());
        return false;
    }
}

} // namespace brawler
