#pragma once
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {
class SpritePen;
}

namespace brawler {

// The coloured pictures of the game's rewards and fights: coin, hearts, lucky wheel,
// skull, sword and fist.
class RewardSprites {
public:
    static std::vector<engine::Sprite> Make();

    // The skull, reused by the boss node of the level map.
    static void PaintSkull(const engine::SpritePen& pen);
};

} // namespace brawler
