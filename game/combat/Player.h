#pragma once
#include <deque>
#include <string>

#include "engine/anim/BoneIndexCache.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "game/combat/PlayerState.h"

namespace brawler {

class EnemyBase;
class PlayerAnimation;
class PlayerSkin;
class PlayerWeaponTrail;
class WeaponInfo;

// The fighter of the crowd levels and the endless waves. It queues the sides of
// taps (and of the arrow keys), takes the front enemy of a side and either dashes in
// and strikes it, or misses and stays off balance for a second. It never walks on
// its own: only a strike or a miss lunge moves it along x. Distances to enemies are
// measured from its "body" bone (Position), horizontally.
class Player : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Event<> OnHit;
        engine::Event<int> OnMiss;
        engine::Ref<Player> Instance;
    };

public:
    engine::Event<> OnPlayerDeadInEndless;
    // A strike landed on an enemy; a tap found nobody in reach (with its side).
    static constexpr engine::PerProcess<&State::OnHit> OnHit{};
    static constexpr engine::PerProcess<&State::OnMiss> OnMiss{};
    PlayerState state = PlayerState::Idle;
    static constexpr engine::PerProcess<&State::Instance> Instance{};
    engine::Ref<PlayerSkin> playerSkin;
    float DefaultAttackRange = 4.0f;
    float MoveSpeed = 100.0f;
    int side = -1;
    static constexpr float RECOVERY_TIME = 1.0f;
    static constexpr float RECOVERY_MOVE_TIME = 0.05f;
    float recoveryTime = 0.0f;
    engine::Ref<engine::SkeletonAnimation> skeAni;
    std::string hipBone = "body";
    engine::Ref<PlayerAnimation> playerAni;
    std::deque<int> inputQueue;
    engine::Ref<EnemyBase> markedEnemy;
    float currentAttackAnimationRange = 0.0f;
    engine::Ref<PlayerWeaponTrail> playerWeaponTrail;
    engine::Ref<engine::GameObject> attackTarget;
    engine::Ref<engine::GameObject> shadowGo;
    std::string shadowFollowBone = "body";
    engine::Ref<engine::GameObject> hipTmp;

    // Current reach: DefaultAttackRange plus the weapon's Range.
    float AttackRange() const { return attackRange_; }
    void AttackRange(float range) { attackRange_ = range; }
    // World position of the "body" bone (the object's position without a skeleton).
    engine::Vec2 Position() const;

    void Setup(const WeaponInfo& weapon);
    void Dead(int dieSide);

    void InputManager_OnTapClicked(int tapSide);
    void PlayerAnimation_OnAttackComplete();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::BoneIndexCache hipIndex_;
    engine::BoneIndexCache shadowIndex_;
    void QueueArrowKeys();
    void FollowShadow();
    void UpdateAttacking();
    void UpdateRecovery();
    void ProcessingInput();

    float attackRange_ = 4.0f;
};

} // namespace brawler
