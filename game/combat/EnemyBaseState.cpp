/*
 * Turns an enemy state into the text of its enumerator.
 */
#include "game/combat/EnemyBaseState.h"

namespace brawler {

const char* EnemyBaseStateName(EnemyBaseState state) {
    switch (state) {
        case EnemyBaseState::Idle: return "Idle";
        case EnemyBaseState::Running: return "Running";
        case EnemyBaseState::BeHit: return "BeHit";
        case EnemyBaseState::Trigger: return "Trigger";
        case EnemyBaseState::Attacking: return "Attacking";
        case EnemyBaseState::Dead: return "Dead";
    }
    // Reached only by a value outside the enum, such as a bad cast.
    return "?";
}

} // namespace brawler
