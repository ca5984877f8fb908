#pragma once
#include <string>
#include <vector>

#include "game/shop/AttackInfo.h"

namespace engine {
class JsonReader;
}

namespace brawler {

// The level-mode animations of a weapon: the idle loop, the deaths, the ordinary
// attacks and the fixed pair UpAttack -> DownAttack (a blow with UpAttack's animation
// is always answered by DownAttack).
class WeaponAnimation {
public:
    std::string Idle;
    std::vector<std::string> Deads;
    std::vector<AttackInfo> Attacks;
    AttackInfo UpAttack;
    AttackInfo DownAttack;

    // Needs at least one death and two attacks (the fighter never repeats a blow).
    static WeaponAnimation Read(const engine::JsonReader& json);
};

} // namespace brawler
