/*
 * Answers a surviving hit by playing its appear animation and calling ReflectEnemy(); its attack
 * event later leads to Enemy03Attack2().
 */
#include "game/combat/Enemy03.h"

#include "game/combat/EnemyManager.h"

namespace brawler {

void Enemy03::TakeDamage() {
    EnemyBase::TakeDamage();
    if (Health <= 0) {
        // Mirrored before Dead(), so the figure is already turned when dying starts.
        if (skeAni) skeAni->skeleton.flipX = !skeAni->skeleton.flipX;
        Dead();
        return;
    }
    if (engine::TrackEntry* appear = PlayOnce(AppearName)) appear->timeScale = APPEAR_TIME_SCALE;
    if (enemyManager) enemyManager->ReflectEnemy(*this);
}

void Enemy03::EventCallBack(const std::string& eventName) {
    if (eventName != AttackPlayerEvent) return;
    state = EnemyBaseState::Attacking;
    if (enemyManager) enemyManager->Enemy03Attack2(*this);
}

void Enemy03::CompleAnimationCallBack(const std::string& aniName) {
    if (aniName != BeHitName) return;
    // Sets normal speed, unlike the APPEAR_TIME_SCALE used after a hit.
    if (engine::TrackEntry* appear = PlayOnce(AppearName)) appear->timeScale = 1.0f;
}

} // namespace brawler
