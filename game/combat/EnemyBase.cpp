/*
 * Moves and animates an enemy through a small state machine. Setup supplies the fighter, the
 * manager and the speed, Init starts the run, and Update then acts on the state: a running enemy
 * closes in and, once in range, asks EnemyManager to let it attack. Hits, strikes and death come
 * as calls from outside that switch the state. Derived enemies hook in through TakeDamage and the
 * two animation callbacks. Dead hands the body to a routine that fades and finally destroys it.
 */
#include "game/combat/EnemyBase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/combat/CameraFollow.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/Player.h"
#include "game/core/Dispatcher.h"
#include "game/core/RandomUtil.h"
#include "game/core/SoundManager.h"

namespace brawler {
namespace {

// The striking enemy rushes the fighter at this speed (units per second).
constexpr float kAttackRushSpeed = 40.0f;
// A dead body lies this long before it fades.
constexpr float kBodyStaysSeconds = 3.0f;
// How fast a body darkens, and how dark it ends: at a glance it is no longer a threat,
// while its pose still reads against the street.
constexpr float kDarkenSeconds = 0.25f;
constexpr engine::Color kDeadTint{0.2f, 0.19f, 0.24f, 1.0f};

} // namespace

engine::AnimationState* EnemyBase::aniState() const {
    return skeAni && skeAni->HasState() ? &skeAni->state : nullptr;
}

void EnemyBase::Awake() {
    if (engine::AnimationState* ani = aniState()) {
        // The callbacks are virtual, so these base class pointers still reach the overrides of the
        // derived enemies.
        ani->OnComplete.Add(this, &EnemyBase::CompleAnimationCallBack);
        ani->OnEvent.Add(this, &EnemyBase::EventCallBack);
        listening_ = true;
    }
}

void EnemyBase::OnDestroy() {
    if (!listening_ || !skeAni) return;
    skeAni->state.OnComplete.Remove(this, &EnemyBase::CompleAnimationCallBack);
    skeAni->state.OnEvent.Remove(this, &EnemyBase::EventCallBack);
}

// Setup has to come before this, because Init chooses the run clip by moveSpeed_.
void EnemyBase::Start() { Init(); }

void EnemyBase::Init() {
    state = EnemyBaseState::Running;
    engine::AnimationState* ani = aniState();
    if (!ani) {
        engine::Log::Error("Ani state null!!!!!!!!");
        return;
    }
    // Mirrored when exactly one of the two factors is -1: side 1 with direction -1 flips, -1 with
    // -1 does not.
    skeAni->skeleton.flipX = side_ * reversDirection == -1;
    // From 19 units per second the second run clip plays at its own pace. Below that the first
    // clip is sped up with the movement: a speed of 12 gives 12 / 60 + 1 = 1.2.
    const bool fast = moveSpeed_ >= 19.0f;
    RunName = fast ? RunName02 : RunName01;
    if (engine::TrackEntry* run = ani->SetAnimation(RunName, true))
        run->timeScale = fast ? 1.0f : moveSpeed_ / 60.0f + 1.0f;
}

void EnemyBase::Setup(Player* _player, EnemyManager* _enemyManager, float _speed) {
    player = _player;
    enemyManager = _enemyManager;
    moveSpeed_ = _speed;
}

void EnemyBase::Update() {
    switch (state) {
        case EnemyBaseState::Running: {
            RunTowardsPlayer();
            // Measured after the step, so range and mark go by this frame's position. The manager
            // is asked again each frame while the enemy is in range and still Running.
            const float distance = EnemyManager::DistanceToPlayer(*this);
            ColourMark(distance);
            if (distance < AttackRange && enemyManager) enemyManager->EnemyAttack(*this);
            break;
        }
        // Lasts a single update: RunTowardsPlayer sets Running, and the mark and range checks
        // resume on the next frame.
        case EnemyBaseState::Trigger: RunTowardsPlayer(); break;
        case EnemyBaseState::Attacking:
            if (player) {
                engine::Transform& self = transform();
                // A rush at 40 units per second covers 0.8 units in a 0.02 s frame, and
                // MoveTowards stops at the fighter instead of overshooting.
                self.SetPosition(engine::Vec2::MoveTowards(self.position(), player->transform().position(),
                                                           kAttackRushSpeed * engine::Time::DeltaTime()));
            }
            break;
        case EnemyBaseState::Dead: UnMark(); break;
        // Neither state moves the enemy; it stands until a call such as Trigger or Attack changes
        // the state.
        case EnemyBaseState::Idle:
        case EnemyBaseState::BeHit: break;
    }
}

void EnemyBase::RunTowardsPlayer() {
    state = EnemyBaseState::Running;
    if (!player) return;
    engine::Transform& self = transform();
    self.SetPosition(engine::Vec2::MoveTowards(self.position(), player->transform().position(),
                                               moveSpeed_ * engine::Time::DeltaTime()));
}

void EnemyBase::ColourMark(float distance) {
    if (!markSprite || !player) return;
    // Compares with the fighter's reach, not the enemy's own AttackRange, so the colour shows when
    // the fighter can hit.
    markSprite->color = distance < player->AttackRange() ? markColor : unmarkColor;
}

void EnemyBase::LateUpdate() {
    if (!shadowGo || !skeAni) return;
    const int hip = hipIndex_.Find(skeAni->skeleton, hipBone);
    if (hip < 0) return;
    // Animations can carry the body away from the object's origin, so the shadow follows the hip.
    // Just x is set, which keeps the shadow at its height when the figure leaps.
    shadowGo->transform().SetWorldX(skeAni->BoneWorldPosition(hip).x);
}

void EnemyBase::EventCallBack(const std::string&) {}

void EnemyBase::CompleAnimationCallBack(const std::string&) {}

// Takes one health and halts the enemy. It does not test for zero: death needs a separate call to
// Dead.
void EnemyBase::TakeDamage() {
    state = EnemyBaseState::BeHit;
    Health -= 1;
}

void EnemyBase::Trigger() { state = EnemyBaseState::Trigger; }

// Replaces the current clip with one that does not loop. The returned entry lets a caller adjust
// the playback; it is null without an animation state.
engine::TrackEntry* EnemyBase::PlayOnce(const std::string& name) {
    engine::AnimationState* ani = aniState();
    return ani ? ani->SetAnimation(name, false) : nullptr;
}

void EnemyBase::Attack() {
    // Set before the clip is chosen, so an enemy without attack clips still rushes the fighter.
    state = EnemyBaseState::Attacking;
    if (!AttackNames.empty()) PlayOnce(RandomUtil::GetARandomFromList(AttackNames));
    if (CameraFollow* camera = CameraFollow::Instance.Get()) camera->ShakeDead();
}

void EnemyBase::DoWhenPlayerDead() {
    if (engine::AnimationState* ani = aniState()) {
        ani->ClearTrack();
        ani->timeScale = 0.0f;
    }
    state = EnemyBaseState::Idle;
}

void EnemyBase::UnMark() {
    if (markSprite) markSprite->gameObject().SetActive(false);
}

void EnemyBase::Dead() {
    // A second call while dead would otherwise remove the enemy, post EnemyDead and start the fade
    // again.
    if (state == EnemyBaseState::Dead) return;
    if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayEnemyDead();
    if (engine::AnimationState* ani = aniState()) ani->ClearTrack();
    // Set before the manager and the event's listeners are told, so they already see a dead enemy.
    state = EnemyBaseState::Dead;
    if (!DeadNames.empty()) PlayOnce(RandomUtil::GetARandomFromList(DeadNames));
    if (enemyManager) enemyManager->RemoveEnemy(*this);
    if (skeAni) skeAni->orderInLayer = CombatLayers::DeadOrder;
    StartRoutine(FadeOut());
    Dispatcher::PostEvent(EventID::EnemyDead, this);
    const engine::Ref<engine::GameObject>& blood = side_ == -1 ? bloodHitParticleLeft : bloodHitParticleRight;
    if (blood) blood->SetActive(true);
}

engine::Routine EnemyBase::FadeOut() {
    // Blends from white to the dead tint, halfway at 0.125 s, and keeps the current alpha. The
    // skeleton is tested again after each wait, as it may be gone by then.
    for (float t = 0.0f; t < kDarkenSeconds && skeAni; t += engine::Time::DeltaTime()) {
        const float alpha = skeAni->skeleton.Alpha();
        skeAni->skeleton.color = engine::Color::Lerp(engine::Color::White(), kDeadTint, t / kDarkenSeconds).WithAlpha(alpha);
        co_await engine::NextFrame{};
    }
    // The loop ends without drawing the full tint, so it is set exactly here.
    if (skeAni) skeAni->skeleton.color = kDeadTint.WithAlpha(skeAni->skeleton.Alpha());
    // The darkening counts towards the 3 seconds, leaving 2.75 to wait. The fade then takes 1
    // alpha per second, so an opaque body is gone about 4 seconds after death.
    co_await engine::WaitSeconds{kBodyStaysSeconds - kDarkenSeconds};
    while (skeAni && skeAni->skeleton.Alpha() > 0.0f) {
        skeAni->skeleton.SetAlpha(std::clamp(skeAni->skeleton.Alpha() - engine::Time::DeltaTime(), 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    // Comes last because it destroys the object this routine belongs to.
    gameObject().world().Destroy(gameObject());
}

} // namespace brawler
