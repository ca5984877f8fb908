/*
 * Opens the slot dialog on a button tap and remembers the one it made, so a visible dialog is kept
 * and a hidden one is destroyed and replaced.
 */
#include "game/shop/SkillSlotsOpener.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace brawler {

void SkillSlotsOpener::Awake() {
    if (slotsButton) slotsButton->onClick.Add(this, &SkillSlotsOpener::Open);
}

void SkillSlotsOpener::OnDestroy() {
    if (slotsButton) slotsButton->onClick.Remove(this, &SkillSlotsOpener::Open);
}

void SkillSlotsOpener::Open() {
    if (engine::GameObject* old = dialog.Get()) {
        if (old->activeSelf()) return;
        engine::World::Current().Destroy(*old);
    }
    engine::GameObject* made = engine::Templates::Instantiate(dialogTemplate, parent.Get());
    // If the template yields nothing, dialog is not reassigned and the next tap tries again.
    if (made) dialog = *made;
}

} // namespace brawler
