#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace brawler {

// The fighter in duel form: a second component on the fighter's object that drives
// the same skeleton with the weapon's duel animations and loses hearts.
class BossPlayer : public engine::Component {
public:
    static inline engine::Event<> OnBossPlayerDead;
    static inline engine::Event<> OnAttackComplete;

    engine::Ref<engine::SkeletonAnimation> skeAni;
    std::string Idle;
    std::vector<std::string> DeadAnis;
    std::vector<std::string> Attacks;
    std::vector<std::string> BeHits;
    std::string AttackEvent = "hit";
    std::vector<engine::Ref<engine::GameObject>> heartIcons;

    int Health() const { return health; }
    void Health(int value) { health = value; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Attack();
    void IdleAni();
    void TakeDamage(int damage);
    void BeHit();
    void Dead();

private:
    void OnAnimationEvent(const std::string& name);
    void OnAnimationComplete(const std::string& name);
    int health = 3;
};

} // namespace brawler
