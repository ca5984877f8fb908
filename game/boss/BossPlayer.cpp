/*
 * Plays the fighter's side of a duel on a skeleton shared with the crowd fighter. The weapon's
 * clip names are taken in Awake, before Start plays Idle and subscribes to the skeleton. A blow
 * then travels through animation callbacks: Attack starts a clip, its AttackEvent makes
 * OnAnimationEvent hit a living boss, and the clip's end raises OnAttackComplete for the duel to
 * go on.
 */
#include "game/boss/BossPlayer.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/boss/BossController.h"
#include "game/core/RandomUtil.h"
#include "game/core/SoundManager.h"
#include "game/shop/WeaponManager.h"

namespace brawler {

void BossPlayer::Awake() {
    skeAni = gameObject().Get<engine::SkeletonAnimation>();
    TakeTheWeapon();
}

void BossPlayer::TakeTheWeapon() {
    const WeaponManager* weapons = WeaponManager::Instance();
    if (!weapons) return;
    // CurrentWeapon is asked before any list is assigned, so when it throws the clip names stay as
    // they were. Attack and BeHit do nothing while their lists are empty.
    try {
        const WeaponInfo& weapon = weapons->CurrentWeapon();
        const WeaponBossAnimation& duel = weapon.bossAttackAnimation;
        Attacks = {duel.attack_01, duel.attack_02, duel.attack_03};
        BeHits = {duel.hit};
        Idle = weapon.Animations.Idle;
        DeadAnis = weapon.Animations.Deads;
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

void BossPlayer::Start() {
    engine::AnimationState* state = Animations();
    if (!state) return;
    skeAni->skeleton.flipX = FaceSide == 1;
    if (!Idle.empty()) state->SetAnimation(Idle, true);
    state->OnEvent.Add(this, &BossPlayer::OnAnimationEvent);
    state->OnComplete.Add(this, &BossPlayer::OnAnimationComplete);
    // Remembers that both handlers were added; without an animation state Start returns earlier
    // and OnDestroy has nothing to remove.
    listening_ = true;
}

void BossPlayer::OnDestroy() {
    if (listening_ && skeAni) {
        skeAni->state.OnEvent.Remove(this, &BossPlayer::OnAnimationEvent);
        skeAni->state.OnComplete.Remove(this, &BossPlayer::OnAnimationComplete);
    }
    listening_ = false;
}

engine::AnimationState* BossPlayer::Animations() const {
    return skeAni && skeAni->HasState() ? &skeAni->state : nullptr;
}

void BossPlayer::OnAnimationComplete(const std::string& name) {
    // The shared skeleton also reports the ends of idle and flinch clips, so the name decides
    // whether a duel attack has finished.
    if (std::find(Attacks.begin(), Attacks.end(), name) != Attacks.end()) OnAttackComplete.Invoke();
}

void BossPlayer::OnAnimationEvent(const std::string& name) {
    // The crowd fighter shares the skeleton: its blows are not duel blows.
    if (!enabled() || name != AttackEvent) return;
    if (const SoundManager* sound = SoundManager::Instance.Get()) {
        // A weapon without a usable sound is logged here and the blow still lands.
        try {
            if (const WeaponManager* weapons = WeaponManager::Instance())
                sound->PlayOneShot(weapons->CurrentWeapon().GetSound(), 1.0f);
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
        }
    }
    // A beaten boss may still be fading out while the next one fights: the blow is
    // for a living one.
    for (BossController* boss : engine::World::Current().FindObjectsOfType<BossController>()) {
        if (boss->isDead) continue;
        boss->BeHit();
        // One blow hurts one boss, the first living one found.
        return;
    }
}

void BossPlayer::Attack() {
    engine::AnimationState* state = Animations();
    if (!state || Attacks.empty()) return;
    const std::size_t index = std::size_t(engine::Random::Range(0, int(Attacks.size())));
    // Drops the current clip so that the attack starts at once. No idle is queued here: the caller
    // follows with IdleAni, or the fighter has no clip to return to.
    state->ClearTrack();
    state->SetAnimation(Attacks[index], false);
}

void BossPlayer::IdleAni() {
    if (engine::AnimationState* state = Animations()) state->AddAnimation(Idle, true, 0.0f);
}

void BossPlayer::LoseHeartIcon() {
    if (heartIcons.empty()) return;
    // The list is shortened even when its last icon is already gone, so each call uses up one
    // entry.
    if (heartIcons.back()) heartIcons.back()->SetActive(false);
    heartIcons.pop_back();
}

// One icon goes per call whatever the damage: a damage of 1 takes health from 3 to 2 and hides one
// heart. Reaching zero does not start the death; Dead does that.
void BossPlayer::TakeDamage(int damage) {
    health -= damage;
    LoseHeartIcon();
}

void BossPlayer::BeHit() {
    engine::AnimationState* state = Animations();
    if (!state || BeHits.empty()) return;
    const std::string& name = RandomUtil::GetARandomFromList(BeHits);
    state->ClearTrack();
    state->SetAnimation(name, false);
    state->AddAnimation(Idle, true, 0.0f);
}

void BossPlayer::Dead() {
    // Zero health keeps BossSceneController from loading another row when the boss's finishing
    // attack ends.
    health = 0;
    if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayPlayerDead();
    LoseHeartIcon();
    engine::Log::Info("Player Dead");
    if (engine::AnimationState* state = Animations(); state && !DeadAnis.empty()) {
        const std::string& name = RandomUtil::GetARandomFromList(DeadAnis);
        state->ClearTrack();
        state->SetAnimation(name, false);
    }
    // Raised even when no death clip could be played, so listeners do not depend on the skeleton.
    OnBossPlayerDead.Invoke();
    engine::Log::Info("Player DEAD DAED DEAD");
}

} // namespace brawler
