#pragma once
#include <string>

#include "game/combat/EnemyBase.h"

namespace brawler {

// The tricky enemy: a hit that does not kill it sends it to the other side of the
// fighter, 3 units away, where it re-appears; an event inside the re-appearance
// animation is its strike unless the fighter turns and hits it first.
class Enemy03 : public EnemyBase {
public:
    static constexpr float APPEAR_TIME_SCALE = 0.8f;

    std::string BeHitName;
    std::string AppearName;
    std::string AttackPlayerEvent;

    void TakeDamage() override;
    void EventCallBack(const std::string& eventName) override;
    void CompleAnimationCallBack(const std::string& aniName) override;
};

} // namespace brawler
