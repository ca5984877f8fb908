#pragma once
#include <string>

namespace engine {
class JsonReader;
}

namespace brawler {

// The duel animations of a weapon: being hit and the three attacks of a boss duel.
class WeaponBossAnimation {
public:
    std::string hit;
    std::string attack_01;
    std::string attack_02;
    std::string attack_03;

    static WeaponBossAnimation Read(const engine::JsonReader& json);
};

} // namespace brawler
