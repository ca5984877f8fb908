#pragma once
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

class SpritePen;

// The coloured pictures of rewards and fights: coin, hearts, stars, trophy, gift,
// lucky wheel, skull, sword and fist.
class RewardSprites {
public:
    static std::vector<Sprite> Make();

    // The skull, reused by the boss node of the level map.
    static void PaintSkull(const SpritePen& pen);
};

} // namespace engine
