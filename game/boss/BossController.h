#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace brawler {

class BossPlayer;

// A duel boss: a skeletal figure that stays in place, enters, attacks when told,
// flinches at the fighter's hits and fades away when its health runs out. Its blows
// land through the animation events AttackEvent (the fighter flinches) and KillEvent
// (the fighter dies); a finished ordinary attack costs the fighter a heart. IsBoss1
// picks the sound set; the second boss laughs after its entrance.
// Lifecycle: inactive -> entering (StartAppear) -> fighting (isAppeared) -> dying
// (isDead), fading -> inactive. Hits count only while fighting.
class BossController : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Ref<BossController> Instance;
    };

public:
    bool IsBoss1 = true;
    std::string liveAvatar;
    std::string deadAvatar;
    engine::Ref<engine::Image> avatarImage;
    static constexpr engine::PerProcess<&State::Instance> Instance{};
    engine::Event<> AppearDone;
    engine::Event<> OnAttackComplete;
    engine::Event<> OnDead;
    engine::Ref<engine::SkeletonAnimation> skeAni;
    std::vector<std::string> NormalAttacks;
    std::string EndAttack;
    std::vector<std::string> Deads;
    std::vector<std::string> BeHits;
    std::string Appear;
    std::string Standing;
    std::string AttackEvent;
    std::string AppearEvent;
    std::string KillEvent;
    float Distance = 6.0f;
    int side = 1;
    engine::Ref<engine::Image> healthImage;
    int healthMax = 1;
    bool isDead = false;
    bool isAppeared = false;
    engine::Ref<engine::GameObject> healthBarGo;

    // Alpha lost per frame while a dead boss fades out.
    static constexpr float FADE_STEP = 0.01f;

    int Health() const { return health; }
    void Health(int value);
    void SetHealth(int value);

    void Awake() override;
    void OnDestroy() override;

    void DisplayAvatar() const;
    void StartAppear();
    void Attack(bool isEnd);
    void BeHit();
    void Dead();
    void SetSide(int newSide);

    // The boss's animation state; null before the entrance has taken the skeleton.
    engine::AnimationState* ani() const { return skeAni ? &skeAni->state : nullptr; }

private:
    void OnAnimationEvent(const std::string& name);
    void OnAnimationComplete(const std::string& name);
    void PlayAttackSound() const;
    void PlaySpecialSound() const;
    void PlayNow(const std::string& name, bool loop) const;
    void QueueStanding() const;
    static BossPlayer* Fighter();
    engine::Routine FadeOut();

    int health = 1;
    bool listening_ = false;
};

} // namespace brawler
