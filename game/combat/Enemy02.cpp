/*
 * Reacts to a surviving hit with an animation and a push, then attacks through EnemyManager when
 * that animation ends.
 */
#include "game/combat/Enemy02.h"

#include "engine/tween/Tweens.h"
#include "game/combat/EnemyManager.h"

namespace brawler {

void Enemy02::TakeDamage() {
    EnemyBase::TakeDamage();
    if (Health <= 0) {
        Dead();
        return;
    }
    PlayOnce(BeHitName);
    // Relative to where it stands: a Side() of -1 moves it by -4 along x.
    engine::Tweens::MoveX(gameObject(), float(Side()) * KNOCK_BACK, KNOCK_BACK_TIME).SetRelative();
}

void Enemy02::CompleAnimationCallBack(const std::string& aniName) {
    if (aniName != BeHitName) return;
    state = EnemyBaseState::Attacking;
    if (enemyManager) enemyManager->EnemyAttack(*this);
}

} // namespace brawler
