#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpritePen;

// The interface icons: white glyphs with a dark rim (tint them freely) for pause,
// play, home, shop, next, back, refresh, video, lock, settings, music, sound, close,
// check, plus, share, leaderboard, and the duel's arrows with their green and red
// variants.
class IconSprites {
public:
    static std::vector<Sprite> Make();

    // The padlock, reused by the locked map node.
    static void PaintLock(const SpritePen& pen);
    // The chunky duel arrow pointing right (side +1) or left (side -1).
    static void PaintArrow(const SpritePen& pen, int side, Color fill);
};

} // namespace engine
