/*
 * Lets a skill's icon be picked by a press or dragged as a ghost. The icon holds just the skill's
 * name in info and looks the skill up through SkillManager, while picks and drags are written to
 * the shared DragController. Picking and each stage of a drag pass the same test first: the skill
 * must be known and unlocked, and a controller must exist. Update reads the shared pick back to
 * draw the rim.
 */
#include "game/shop/DragHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Outline.h"
#include "game/shop/DragController.h"
#include "game/shop/SkillManager.h"
#include "game/widgets/HudKit.h"

namespace brawler {

const SkillInfo* DragHandler::Skill() const {
    const SkillManager* manager = SkillManager::Instance();
    return manager ? manager->GetSkillInfoByName(info) : nullptr;
}

bool DragHandler::Draggable() const {
    const SkillInfo* skill = Skill();
    return skill && !skill->Islock();
}

void DragHandler::Start() {
    // Connected even when the skill is unknown, since OnPick makes its own check.
    if (pickButton) pickButton->onClick.Add(this, &DragHandler::OnPick);
    const SkillInfo* skill = Skill();
    if (!skill) return;
    auto* image = gameObject().Get<engine::Image>();
    if (numberText) numberText->SetText(std::to_string(skill->Number()));
    // The badge is the number's parent object, so hiding it for a locked skill hides the number
    // too.
    engine::GameObject* badge = numberText ? numberText->gameObject().Parent() : nullptr;
    const bool locked = skill->Islock();
    if (image) image->SetSprite(locked ? skill->DisalbeIcon : skill->Icon);
    if (badge) badge->SetActive(!locked);
}

void DragHandler::OnDestroy() {
    if (pickButton) pickButton->onClick.Remove(this, &DragHandler::OnPick);
}

void DragHandler::OnPick() {
    DragController* controller = DragController::Instance.Get();
    if (!Draggable() || !controller) return;
    // A second press on the picked icon clears the pick; a press on another icon replaces it.
    controller->PickedSkill = controller->PickedSkill == info ? std::string() : info;
}

void DragHandler::Update() {
    // The rim follows the pick, whoever changed it (a slot that took it, another icon).
    const DragController* controller = DragController::Instance.Get();
    // An empty PickedSkill means no pick, so without the empty test an icon with no name would
    // count as picked.
    const bool picked = controller && !info.empty() && controller->PickedSkill == info;
    auto* rim = gameObject().Get<engine::Outline>();
    // The outline is added at the first pick and from then on only switched on and off.
    if (rim) rim->SetEnabled(picked);
    else if (picked) gameObject().Add<engine::Outline>(HudKit::kGold, engine::Vec2{6.0f, 6.0f});
}

void DragHandler::OnBeginDrag(const engine::PointerEventData&) {
    DragController* controller = DragController::Instance.Get();
    const SkillInfo* skill = Skill();
    // Draggable holds only for a skill that was found, so skill needs no null test of its own
    // below.
    if (!Draggable() || !controller) return;
    engine::Log::Info("Begin Drag");
    if (engine::GameObject* ghost = controller->DragObject.Get()) {
        ghost->SetActive(true);
        if (auto* image = ghost->Get<engine::Image>()) image->SetSprite(skill->Icon);
        // Starts the ghost on the icon, so it does not appear where the last drag left it.
        ghost->transform().SetPosition(transform().position());
    }
    controller->DragSkill = skill->SkillName;
    // A drag drops any waiting pick, so a later press on a slot does not find an old one.
    controller->PickedSkill.clear();
    startPosition = transform().position();
}

void DragHandler::OnDrag(const engine::PointerEventData& data) {
    DragController* controller = DragController::Instance.Get();
    if (!Draggable() || !controller) return;
    // The interface is laid out in the pointer's own pixels, so the ghost sits under
    // the finger.
    if (engine::GameObject* ghost = controller->DragObject.Get()) ghost->transform().SetPosition(data.position);
}

void DragHandler::OnEndDrag(const engine::PointerEventData&) {
    DragController* controller = DragController::Instance.Get();
    if (!Draggable() || !controller) return;
    if (engine::GameObject* ghost = controller->DragObject.Get()) ghost->SetActive(false);
    // Whatever needs the dragged skill's name has to read it before this.
    controller->DragSkill.clear();
    engine::Log::Info("End Drag");
}

} // namespace brawler
