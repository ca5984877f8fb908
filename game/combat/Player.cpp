/*
 * Runs the fighter as a state machine fed by one queue of sides, filled by taps and arrow keys.
 * While Idle, each frame takes at most one side from the queue and starts either a dash at the
 * front enemy there or a missed lunge. Attacking ends in a hit and goes straight back to Idle,
 * while Recovery ends on a timer; Dead does nothing more. Awake must run before Start, which adds
 * the equipped weapon's reach and animations to the components Awake found.
 */
#include "game/combat/Player.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/FocusNavigator.h"
#include "game/combat/CameraFollow.h"
#include "game/combat/EnemyBase.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/GameManager.h"
#include "game/combat/InputManager.h"
#include "game/combat/PlayerAnimation.h"
#include "game/combat/PlayerWeaponTrail.h"
#include "game/core/Logic.h"
#include "game/core/SoundManager.h"
#include "game/shop/WeaponManager.h"
#include "game/shop/PlayerSkin.h"

namespace brawler {

// A bone index below 0 means no skeleton or no such bone, and the object's own position stands in.
engine::Vec2 Player::Position() const {
    const int hip = skeAni ? hipIndex_.Find(skeAni->skeleton, hipBone) : -1;
    return hip >= 0 ? skeAni->BoneWorldPosition(hip) : transform().position();
}

void Player::Awake() {
    Instance = this;
    playerWeaponTrail = gameObject().GetInChildren<PlayerWeaponTrail>(true);
    skeAni = gameObject().Get<engine::SkeletonAnimation>();
    playerSkin = gameObject().Get<PlayerSkin>();
    playerAni = gameObject().Get<PlayerAnimation>();
    attackRange_ = DefaultAttackRange;
    // Both events outlive the scene, so OnDestroy has to remove the same two handlers.
    InputManager::OnTapClicked.Add(this, &Player::InputManager_OnTapClicked);
    PlayerAnimation::OnAttackComplete.Add(this, &Player::PlayerAnimation_OnAttackComplete);
}

void Player::Start() {
    const WeaponManager* weapons = WeaponManager::Instance();
    try {
        if (weapons) Setup(weapons->CurrentWeapon());
    } catch (const std::exception& e) {
        // The fighter keeps its bare reach and the animations it already has.
        engine::Log::Error(e.what());
    }
    if (playerAni) playerAni->PlayIdle();
}

// While the fighter is on, the arrow keys strike rather than move a menu's focus.
void Player::OnEnable() { engine::FocusNavigator::HoldArrows(); }

void Player::OnDisable() { engine::FocusNavigator::ReleaseArrows(); }

void Player::OnDestroy() {
    InputManager::OnTapClicked.Remove(this, &Player::InputManager_OnTapClicked);
    PlayerAnimation::OnAttackComplete.Remove(this, &Player::PlayerAnimation_OnAttackComplete);
}

void Player::Setup(const WeaponInfo& weapon) {
    // Built from the default and not from the current reach, so repeated calls don't add up: 4
    // with a Range of 1.5 gives 5.5 every time.
    attackRange_ = DefaultAttackRange + weapon.Range;
    if (playerAni) playerAni->SetUp(weapon);
}

void Player::InputManager_OnTapClicked(int tapSide) {
    const GameManager* game = GameManager::Instance.Get();
    // Taps before the start are dropped, not saved up; in a scene without a GameManager every tap
    // counts.
    if (!game || game->IsGameStarted) inputQueue.push_back(tapSide);
}

void Player::PlayerAnimation_OnAttackComplete() { engine::Log::Info("Player attack Complete"); }

void Player::Update() {
    // Keys are queued before the state runs, so an idle fighter can answer a press in the same
    // frame.
    QueueArrowKeys();
    FollowShadow();
    switch (state) {
        case PlayerState::Idle: ProcessingInput(); break;
        case PlayerState::Attacking: UpdateAttacking(); break;
        case PlayerState::Recovery: UpdateRecovery(); break;
        case PlayerState::Dead: break;
    }
}

void Player::LateUpdate() {
    // Again after the frame's dash or lunge, so the shadow never trails the figure.
    FollowShadow();
}

void Player::QueueArrowKeys() {
    if (InputManager::LeftKeyDown()) inputQueue.push_back(-1);
    if (InputManager::RightKeyDown()) inputQueue.push_back(1);
}

void Player::FollowShadow() {
    const int follow = skeAni ? shadowIndex_.Find(skeAni->skeleton, shadowFollowBone) : -1;
    if (follow < 0) return;
    const engine::Vec2 bone = skeAni->BoneWorldPosition(follow);
    // The shadow takes only the bone's x and keeps its own height, while hipTmp takes the whole
    // position.
    if (shadowGo) shadowGo->transform().SetWorldX(bone.x);
    if (hipTmp) hipTmp->transform().SetPosition(bone);
}

void Player::UpdateAttacking() {
    EnemyBase* target = markedEnemy.Get();
    if (!target) return;
    const engine::Vec2 aim = attackTarget ? attackTarget->transform().position() : target->transform().position();
    // The dash stops short of the aim on the fighter's side: an enemy at x 10 struck to the right
    // with a range of 3 gives 7.
    const engine::Vec2 stop = aim - engine::Vec2{float(side) * currentAttackAnimationRange, 0.0f};
    engine::Transform& self = transform();
    self.SetPosition(engine::Vec2::MoveTowards(self.position(), stop, MoveSpeed * engine::Time::DeltaTime()));
    if (EnemyManager::DistanceToPlayer(*target) < currentAttackAnimationRange) {
        target->TakeDamage();
        OnHit.Invoke();
        // The queue is kept after a hit, so taps made during the dash chain into the next strikes.
        state = PlayerState::Idle;
    }
}

void Player::UpdateRecovery() {
    const float dt = engine::Time::DeltaTime();
    recoveryTime += dt;
    // Time is added before the test, so with 0.02 s frames and a speed of 100 the lunge moves at
    // 0.02 and 0.04 but not at 0.06, 4 units in all.
    if (recoveryTime < RECOVERY_MOVE_TIME) {
        transform().MoveBy({MoveSpeed * dt * float(side), 0.0f});
    }
    if (recoveryTime > RECOVERY_TIME) {
        // Input made while off balance is thrown away, unlike input made during a dash.
        inputQueue.clear();
        state = PlayerState::Idle;
    }
}

void Player::ProcessingInput() {
    if (inputQueue.empty() || state == PlayerState::Recovery || state == PlayerState::Dead) return;
    side = inputQueue.front();
    inputQueue.pop_front();
    EnemyManager* enemies = EnemyManager::Instance.Get();
    markedEnemy = enemies ? enemies->GetFrontEnemy(side) : nullptr;
    EnemyBase* target = markedEnemy.Get();
    if (target && EnemyManager::DistanceToPlayer(*target) < AttackRange()) {
        state = PlayerState::Attacking;
        currentAttackAnimationRange = playerAni ? playerAni->PlayAttack(side) : 0.0f;
        // Pins the aim where the enemy stood when the strike began; UpdateAttacking dashes there.
        if (attackTarget) attackTarget->transform().SetPosition(target->transform().position());
        target->Trigger();
        return;
    }
    if (CameraFollow* camera = CameraFollow::Instance.Get()) camera->ShakeDead();
    OnMiss.Invoke(side);
    state = PlayerState::Recovery;
    if (playerAni) playerAni->PlayAttack(side);
    // Without this reset, the time left from an earlier miss would end the new recovery on its
    // first frame.
    recoveryTime = 0.0f;
}

void Player::Dead(int dieSide) {
    if (state != PlayerState::Dead) {
        state = PlayerState::Dead;
        if (playerAni) playerAni->PlayDead(dieSide);
        if (playerWeaponTrail) playerWeaponTrail->Off();
        if (CameraFollow* camera = CameraFollow::Instance.Get()) camera->ShakeDead();
        if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayerDeadDie();
    }
    // An endless run reports the death through its event and never reaches Lose.
    if (Logic::IsEndLess) {
        OnPlayerDeadInEndless.Invoke();
        return;
    }
    if (GameManager* game = GameManager::Instance.Get()) game->Lose();
    else engine::Log::Warning("Player dead without a GameManager in the scene");
}

} // namespace brawler
