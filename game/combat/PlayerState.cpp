/*
 * Gives each fighter state a fixed text name, and "?" for a value outside the enum.
 */
#include "game/combat/PlayerState.h"

namespace brawler {

const char* PlayerStateName(PlayerState state) {
    switch (state) {
        case PlayerState::Idle: return "Idle";
        case PlayerState::Attacking: return "Attacking";
        case PlayerState::Recovery: return "Recovery";
        case PlayerState::Dead: return "Dead";
    }
    return "?";
}

} // namespace brawler
