#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "game/shop/AttackInfo.h"
#include "game/shop/WeaponAnimation.h"

namespace brawler {

class WeaponInfo;

// The crowd fighter's animations for the equipped weapon: idle, a death, and the
// attack of every tap. Attacks come in a random order in which no record follows
// itself and the weapon's UpAttack (by name) is always answered by its DownAttack.
// The blow's animation event becomes OnAttackComplete and the weapon's hit sound.
// The art faces left unmirrored; facing right mirrors the skeleton.
class PlayerAnimation : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Event<> OnAttackComplete;
    };

public:
    std::string Idle;
    std::vector<std::string> Deads;
    std::vector<AttackInfo> AttackInfos;
    engine::Ref<engine::SkeletonAnimation> skeAni;
    WeaponAnimation WeaponAnis;
    std::string AttackEventName = "hit";
    static constexpr engine::PerProcess<&State::OnAttackComplete> OnAttackComplete{};

    // The attack played last (null before the first); points into this component's
    // own records and stays valid until the next SetUp.
    const AttackInfo* lastAttack() const;
    // Sets the attack played last: one of AttackInfos, WeaponAnis.DownAttack or
    // WeaponAnis.UpAttack by address, or any other record by value; null for none.
    void lastAttack(const AttackInfo* attack);

    void SetUp(const WeaponInfo& weapon);
    void PlayIdle();
    // Faces side, plays the next attack and returns its strike distance.
    float PlayAttack(int side);
    void PlayDead(int side);
    void LookAtSide(int side);

    void State_Event(const std::string& eventName);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Which record lastAttack is, since "the same attack again" means the same record.
    enum class Record { None, List, Up, Down, Other };
    const AttackInfo& ChooseAttack();
    std::size_t DrawIndexOtherThanLast() const;

    Record lastRecord_ = Record::None;
    std::size_t lastIndex_ = 0;
    AttackInfo lastOther_;
    bool listening_ = false;
};

} // namespace brawler
