/*
 * Builds an attack from its JSON object, with Animation and Distance read without a default and
 * Direction left to a helper that accepts two notations.
 */
#include "game/shop/AttackInfo.h"

#include "engine/core/JsonReader.h"

namespace brawler {
namespace {

engine::Vec2 ReadDirection(const engine::JsonReader& json) {
    // An absent Direction is allowed and gives a default Vec2.
    if (!json.Has("Direction")) return {};
    const auto& value = json.Json()["Direction"];
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number())
        return {value[0].get<float>(), value[1].get<float>()};
    // A missing coordinate counts as zero, so {"x": 1} reads as (1, 0).
    if (value.is_object()) {
        const engine::JsonReader direction = json.Child("Direction");
        return {direction.Get<float>("x", 0.0f), direction.Get<float>("y", 0.0f)};
    }
    json.Fail("Direction", "must be [x, y] or {\"x\", \"y\"}");
}

} // namespace

AttackInfo AttackInfo::Read(const engine::JsonReader& json) {
    AttackInfo attack;
    attack.Animation = json.Get<std::string>("Animation");
    attack.Distance = json.Get<float>("Distance");
    attack.Direction = ReadDirection(json);
    return attack;
}

} // namespace brawler
