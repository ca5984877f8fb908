/*
 * Runs the shared hit handling first, then dies at zero Health.
 */
#include "game/combat/Enemy01.h"

namespace brawler {

void Enemy01::TakeDamage() {
    EnemyBase::TakeDamage();
    if (Health <= 0) Dead();
}

} // namespace brawler
