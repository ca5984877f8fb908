#pragma once
#include "game/combat/EnemyBase.h"

namespace brawler {

// The plain enemy: a hit that does not kill it just stops it where it stands.
class Enemy01 : public EnemyBase {
public:
    void TakeDamage() override;
};

} // namespace brawler
