/*
 * Counts perfect rows in number and shows the count in a popup that scales up from nothing and
 * then deactivates itself.
 */
#include "game/boss/PerfectController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/StageNumber.h"

namespace brawler {

void PerfectController::Awake() {
    Instance = this;
    transform().localScale = {0.0f, 0.0f};
}

void PerfectController::Show() {
    engine::GameObject& popup = gameObject();
    // The previous showing ended by deactivating the object, so it must be woken first.
    popup.SetActive(true);
    number += 1;
    transform().localScale = {0.0f, 0.0f};
    // Two digits are all the display has; a longer streak keeps showing 99.
    if (stageNumber) stageNumber->SetNumber(std::min(number, 99));
    const engine::Ref<engine::GameObject> self(popup);
    engine::Tweens::Scale(popup, 1.0f, scaleDuration).SetEase(scaleEaseType).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

// Clears only the count; a popup still growing finishes, and the next Show() displays 1.
void PerfectController::Reset() { number = 0; }

} // namespace brawler
