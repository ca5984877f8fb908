#include "game/shop/WeaponAnimation.h"

#include "engine/core/JsonReader.h"

namespace brawler {
namespace {

// An enemy strikes once it is nearer than this; a blow must connect farther out, or
// the enemy always wins the race.
constexpr float kEnemyStrikeDistance = 1.8f;

AttackInfo ReadAttack(const engine::JsonReader& json) {
    AttackInfo attack = AttackInfo::Read(json);
    if (!(attack.Distance > kEnemyStrikeDistance)) json.Fail("Distance", "must be greater than 1.8");
    return attack;
}

} // namespace

WeaponAnimation WeaponAnimation::Read(const engine::JsonReader& json) {
    WeaponAnimation set;
    set.Idle = json.Get<std::string>("Idle");
    set.Deads = json.Get<std::vector<std::string>>("Deads");
    if (set.Deads.empty()) json.Fail("Deads", "must name at least one death animation");
    for (const auto& attack : json.Array("Attacks")) set.Attacks.push_back(ReadAttack(attack));
    if (set.Attacks.size() < 2) json.Fail("Attacks", "must hold at least two attacks");
    set.UpAttack = ReadAttack(json.Child("UpAttack"));
    set.DownAttack = ReadAttack(json.Child("DownAttack"));
    return set;
}

} // namespace brawler
