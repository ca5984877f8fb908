#pragma once
#include <string>

#include "game/combat/EnemyBase.h"

namespace brawler {

// The tough enemy: a hit that does not kill it knocks it 4 units back, and it
// strikes the moment its be-hit animation ends, from wherever it is, unless the
// fighter's next blow lands first.
class Enemy02 : public EnemyBase {
public:
    static constexpr float KNOCK_BACK = 4.0f;
    static constexpr float KNOCK_BACK_TIME = 0.08f;

    std::string BeHitName;

    void TakeDamage() override;
    void CompleAnimationCallBack(const std::string& aniName) override;
};

} // namespace brawler
