/*
 * Runs a boss through a duel by reacting to its own animation. StartAppear takes the skeleton and
 * subscribes to it; from then on the animation events decide when a blow makes the fighter flinch
 * or die, and the completion of a clip ends the entrance or costs a heart. The fighter calls BeHit
 * in return, until the last point of health leads to Dead and the fade. One-shot clips are started
 * first and the standing loop is queued behind them.
 */
#include "game/boss/BossController.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/boss/BossPlayer.h"
#include "game/core/RandomUtil.h"
#include "game/core/SoundManager.h"
#include "game/shop/WeaponManager.h"

namespace brawler {
namespace {

// How far a boss steps in towards the fighter for the short weapons, whose duel
// blows would otherwise fall short of it. Other weapons leave it where it stands.
float ApproachFor(const std::string& weaponId) {
    if (weaponId == "0") return -3.0f;
    if (weaponId == "1") return -2.0f;
    if (weaponId == "4") return -1.0f;
    return 0.0f;
}

std::string CurrentWeaponId() {
    const WeaponManager* weapons = WeaponManager::Instance();
    if (!weapons) return "";
    try {
        return weapons->CurrentWeapon().ID;
    } catch (const std::exception& e) {
        // A failed weapon lookup is only logged, so Awake still runs to its end.
        engine::Log::Error(e.what());
        return "";
    }
}

} // namespace

void BossController::Awake() {
    Instance = this;
    // Along the boss's own x axis: the art faces left, towards a fighter on its left.
    const float step = ApproachFor(CurrentWeaponId());
    // With weapon "0" an unrotated boss moves 3 to the left, while one turned by half a circle
    // moves 3 to the right.
    const engine::Vec2 axis = engine::Affine::Rotate(transform().localRotation).ApplyVector({1.0f, 0.0f});
    transform().localPosition += axis * step;
    if (avatarImage) avatarImage->SetSprite(liveAvatar);
}

void BossController::OnDestroy() {
    if (listening_ && skeAni) {
        skeAni->state.OnEvent.Remove(this, &BossController::OnAnimationEvent);
        skeAni->state.OnComplete.Remove(this, &BossController::OnAnimationComplete);
    }
    listening_ = false;
}

void BossController::Health(int value) {
    health = value;
    if (healthImage) healthImage->fillAmount = float(health) / float(healthMax);
}

void BossController::SetHealth(int value) {
    // Set before Health, which divides by it: SetHealth(80) fills the bar to 80/80.
    healthMax = value;
    Health(value);
}

void BossController::DisplayAvatar() const {
    if (avatarImage) avatarImage->gameObject().SetActive(true);
}

// Searched for at each use rather than kept; the result can be null, which the callers check.
BossPlayer* BossController::Fighter() { return engine::World::Current().FindObjectOfType<BossPlayer>(); }

void BossController::PlayNow(const std::string& name, bool loop) const {
    if (engine::AnimationState* state = ani()) state->SetAnimation(name, loop);
}

void BossController::QueueStanding() const {
    if (engine::AnimationState* state = ani()) state->AddAnimation(Standing, true, 0.0f);
}

void BossController::PlayAttackSound() const {
    const SoundManager* sound = SoundManager::Instance.Get();
    if (!sound) return;
    if (IsBoss1) sound->PlayBoss01Attack();
    else sound->PlayBoss02Attack();
}

void BossController::PlaySpecialSound() const {
    const SoundManager* sound = SoundManager::Instance.Get();
    if (!sound) return;
    if (IsBoss1) sound->PlayBoss01AttackSpecial();
    else sound->PlayBoss02AttackSpecial();
}

void BossController::StartAppear() {
    if (const SoundManager* sound = SoundManager::Instance.Get()) {
        if (IsBoss1) sound->PlayBoss01Appear();
        else sound->PlayBoss02Appear();
    }
    // Must come before PlayNow, which does nothing while ani() is null.
    skeAni = gameObject().Get<engine::SkeletonAnimation>();
    PlayNow(Appear, false);
    QueueStanding();
    // The flag keeps a second entrance from subscribing twice, which would make every finished
    // attack count double.
    if (skeAni && !listening_) {
        skeAni->state.OnEvent.Add(this, &BossController::OnAnimationEvent);
        skeAni->state.OnComplete.Add(this, &BossController::OnAnimationComplete);
        listening_ = true;
    }
}

void BossController::OnAnimationComplete(const std::string& name) {
    if (name == Appear) {
        if (healthBarGo) healthBarGo->SetActive(true);
        // isAppeared is still false while these listeners run, so a BeHit called from one of them
        // is ignored.
        AppearDone.Invoke();
        isAppeared = true;
        if (!IsBoss1)
            if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayBoss2Hahah();
    }
    // EndAttack costs no heart here unless it is also listed in NormalAttacks; its effect on the
    // fighter comes through the animation events.
    if (std::find(NormalAttacks.begin(), NormalAttacks.end(), name) != NormalAttacks.end()) {
        // Listeners still see the fighter's health from before this blow.
        OnAttackComplete.Invoke();
        if (BossPlayer* fighter = Fighter()) fighter->TakeDamage(1);
    }
}

void BossController::OnAnimationEvent(const std::string& name) {
    if (name == AttackEvent) {
        BossPlayer* fighter = Fighter();
        // A fighter with no health left must not flinch, as that would replace its death
        // animation.
        if (fighter && fighter->Health() > 0) fighter->BeHit();
        if (name != KillEvent) PlayAttackSound();
    } else if (name == KillEvent) {
        if (BossPlayer* fighter = Fighter()) fighter->Dead();
    }
}

void BossController::Attack(bool isEnd) {
    if (isEnd) {
        PlayNow(EndAttack, false);
        PlaySpecialSound();
    } else if (!NormalAttacks.empty()) {
        const std::string& name = RandomUtil::GetARandomFromList(NormalAttacks);
        PlayNow(name, false);
        // The random pick can be the end attack too, and then gets the same special sound.
        if (name == EndAttack) PlaySpecialSound();
    }
    QueueStanding();
}

void BossController::BeHit() {
    if (isDead || !isAppeared) return;
    // The last point is handled here: a boss with 3 health survives two hits and dies on the
    // third. Dead runs before OnDead, so listeners already find isDead set and the health at 0.
    if (health < 2) {
        Health(0);
        Dead();
        OnDead.Invoke();
        return;
    }
    if (!BeHits.empty()) PlayNow(RandomUtil::GetARandomFromList(BeHits), false);
    QueueStanding();
    Health(health - 1);
}

void BossController::Dead() {
    // Keeps a repeated call from starting a second fade. Calling this directly neither empties the
    // health nor raises OnDead; BeHit does both.
    if (isDead) return;
    if (avatarImage) avatarImage->SetSprite(deadAvatar);
    if (healthBarGo) healthBarGo->SetActive(false);
    if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayBossDead();
    if (!Deads.empty()) PlayNow(RandomUtil::GetARandomFromList(Deads), false);
    isDead = true;
    StartRoutine(FadeOut());
}

engine::Routine BossController::FadeOut() {
    // Counted in frames, not seconds: about 100 frames from full alpha.
    while (skeAni && skeAni->skeleton.Alpha() > 0.0f) {
        skeAni->skeleton.SetAlpha(std::clamp(skeAni->skeleton.Alpha() - FADE_STEP, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    // Without a skeleton the loop is skipped and the boss disappears at once.
    gameObject().SetActive(false);
}

void BossController::SetSide(int newSide) {
    // Looked up afresh because skeAni is empty until StartAppear, and the side can be set before
    // that.
    if (auto* figure = gameObject().Get<engine::SkeletonAnimation>()) figure->skeleton.flipX = newSide != -1;
    side = newSide;
    const engine::Vec2 at = transform().position();
    // Side 1 with a Distance of 6 puts the boss at world x 6, side -1 at -6; this overwrites any
    // step made in Awake.
    transform().SetPosition({float(newSide) * Distance, at.y});
}

} // namespace brawler
