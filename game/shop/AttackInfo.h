#pragma once
#include <string>

#include "engine/core/Vec2.h"

namespace engine {
class JsonReader;
}

namespace brawler {

// One blow of a weapon: the skeleton animation that plays it and the distance at
// which it connects. The fighter closes in until the target is nearer than Distance.
class AttackInfo {
public:
    std::string Animation;
    float Distance = 0.0f;
    engine::Vec2 Direction; // carried with the attack; no fight reads it

    // Reads {"Animation", "Distance", "Direction"}; Direction may be [x, y] or {"x", "y"}.
    static AttackInfo Read(const engine::JsonReader& json);
};

} // namespace brawler
