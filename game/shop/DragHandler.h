#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/core/Vec2.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brawler {

class SkillInfo;

// A skill's icon in the slot dialog, with its bought count on a badge. Dragging an
// available skill's icon carries the skill (the controller's ghost follows the
// finger; the icon itself stays); a locked skill shows its disabled icon, no badge,
// and starts no drag. Without a drag, a press on an available skill's icon picks it
// for the next slot pressed (a gold rim marks it; a second press lets it go). The icon
// is set up once, when it is created.
class DragHandler : public engine::Component,
                    public engine::BeginDragHandler,
                    public engine::DragHandler,
                    public engine::EndDragHandler {
public:
    engine::Vec2 startPosition;
    std::string info;   // the SkillName of the skill shown
    engine::Ref<engine::Text> numberText;

    engine::Ref<engine::Button> pickButton;

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void OnPick();
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;

private:
    const SkillInfo* Skill() const;
    bool Draggable() const;
};

} // namespace brawler
