#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"

namespace brawler {

// The fighter in duel form: a second component on the fighter's object that drives
// the same skeleton with the current weapon's duel animations (taken at creation)
// and loses hearts. Its blows land through the animation event AttackEvent; they
// strike the active boss only while this component is enabled, so the crowd fighter's
// blows never reach a boss. Hearts only go down; death is final for the scene.
class BossPlayer : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Event<> OnBossPlayerDead;
        engine::Event<> OnAttackComplete;
    };

public:
    static constexpr engine::PerProcess<&State::OnBossPlayerDead> OnBossPlayerDead{};
    static constexpr engine::PerProcess<&State::OnAttackComplete> OnAttackComplete{};

    engine::Ref<engine::SkeletonAnimation> skeAni;
    std::string Idle;
    std::vector<std::string> DeadAnis;
    std::vector<std::string> Attacks;
    std::vector<std::string> BeHits;
    std::string AttackEvent = "hit";
    std::vector<engine::Ref<engine::GameObject>> heartIcons;
    // The side the fighter turns to when the duel begins: the bosses stand to his
    // right. The art faces left unmirrored.
    int FaceSide = 1;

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
    void TakeTheWeapon();
    void LoseHeartIcon();
    engine::AnimationState* Animations() const;

    int health = 3;
    bool listening_ = false;
};

} // namespace brawler
