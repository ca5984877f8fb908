/*
 * Publishes itself as the shared Instance on waking, replacing any earlier one.
 */
#include "game/presentation/GroundController.h"

namespace brawler {

void GroundController::Awake() { Instance = this; }

} // namespace brawler
