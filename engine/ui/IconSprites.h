#pragma once
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

class SpritePen;

// The interface icons: white glyphs with a dark rim (tint them freely) for pause,
// play, home, shop, next, back, refresh, video, lock, settings, music, sound, close,
// check, plus, share and leaderboard.
class IconSprites {
public:
    static std::vector<Sprite> Make();

    // The padlock, for the pictures of things not yet unlocked.
    static void PaintLock(const SpritePen& pen);
};

} // namespace engine
