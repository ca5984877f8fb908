#pragma once
#include <vector>

#include "engine/ui/Sprite.h"

namespace brawler {

// The nodes of the level map: a reached level, a locked one and a boss level.
class MapSprites {
public:
    static std::vector<engine::Sprite> Make();
};

} // namespace brawler
