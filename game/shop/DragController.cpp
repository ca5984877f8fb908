/*
 * Publishes itself as the shared Instance and hides the ghost until a drag begins.
 */
#include "game/shop/DragController.h"

namespace brawler {

void DragController::Awake() {
    Instance = this;
    if (DragObject) DragObject->SetActive(false);
}

} // namespace brawler
