#pragma once
#include <vector>

#include "engine/ui/Sprite.h"

namespace brawler {

// The arrows of a boss duel's row, pointing left or right: white while waiting,
// green once tapped right and red on a miss ("arrow_left", "arrow_right_correct",
// "arrow_left_fail", ...).
class DuelSprites {
public:
    static std::vector<engine::Sprite> Make();
};

} // namespace brawler
