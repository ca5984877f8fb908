/*
 * Reads the four animation names of a boss duel from JSON, giving none of them a fallback value.
 */
#include "game/shop/WeaponBossAnimation.h"

#include "engine/core/JsonReader.h"

namespace brawler {

WeaponBossAnimation WeaponBossAnimation::Read(const engine::JsonReader& json) {
    WeaponBossAnimation set;
    set.hit = json.Get<std::string>("hit");
    set.attack_01 = json.Get<std::string>("attack_01");
    set.attack_02 = json.Get<std::string>("attack_02");
    set.attack_03 = json.Get<std::string>("attack_03");
    return set;
}

} // namespace brawler
