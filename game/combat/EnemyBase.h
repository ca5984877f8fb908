#pragma once
#include <string>
#include <vector>

#include "engine/anim/BoneIndexCache.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/combat/EnemyBaseState.h"
#include "game/combat/GroundEllipse.h"

namespace brawler {

class EnemyManager;
class Player;

// An enemy of the crowd: a skeletal figure that runs at the fighter from its side,
// shows with its reach mark whether the fighter can reach it, and strikes (ending the
// level) once it is nearer than 1.8 units. The fighter's blow lands through
// TakeDamage; the kinds differ in what a hit that does not kill does. A dead enemy
// leaves the roster at once, posts EnemyDead, lies there 3 s, fades and is destroyed.
// Template data (names, Health, colours, the shadow's bone) is set by the template.
class EnemyBase : public engine::Component {
public:
    int reversDirection = 1;
    engine::Ref<engine::SkeletonAnimation> skeAni;
    std::string RunName01;
    std::string RunName02;
    std::vector<std::string> AttackNames;
    std::vector<std::string> DeadNames;
    engine::Ref<engine::GameObject> shadowGo;
    std::string hipBone = "body";
    engine::Ref<GroundEllipse> markSprite;
    engine::Color markColor = engine::Color::White();
    engine::Color unmarkColor = engine::Color::Black();
    EnemyBaseState state = EnemyBaseState::Idle;
    int Health = 1;
    engine::Ref<Player> player;
    engine::Ref<EnemyManager> enemyManager;
    static constexpr float AttackRange = 1.8f;
    engine::Ref<engine::GameObject> bloodHitParticleLeft;
    engine::Ref<engine::GameObject> bloodHitParticleRight;
    std::string RunName;

    // The animation state of the skeleton; null when the enemy has none.
    engine::AnimationState* aniState() const;

    float moveSpeed() const { return moveSpeed_; }
    void moveSpeed(float speed) { moveSpeed_ = speed; }
    int Side() const { return side_; }
    void Side(int s) { side_ = s; }

    virtual void EventCallBack(const std::string& eventName);
    virtual void CompleAnimationCallBack(const std::string& aniName);
    virtual void TakeDamage();

    void Trigger();
    void Attack();
    void DoWhenPlayerDead();
    void UnMark();
    void Dead();
    void Setup(Player* _player, EnemyManager* _enemyManager, float _speed);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    void Init();
    // Plays name once on track 0; the entry (null for an unknown name) for its speed.
    engine::TrackEntry* PlayOnce(const std::string& name);

private:
    void RunTowardsPlayer();
    void ColourMark(float distance);
    engine::Routine FadeOut();

    engine::BoneIndexCache hipIndex_;
    float moveSpeed_ = 0.0f;
    int side_ = 1;
    bool listening_ = false;
};

} // namespace brawler
