#pragma once
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

// The coloured pictures of awards the engine's own screens show: the stars of a
// rating (full and empty), the leaderboard's trophy and a notification's gift.
class AwardSprites {
public:
    static std::vector<Sprite> Make();
};

} // namespace engine
