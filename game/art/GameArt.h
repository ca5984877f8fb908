#pragma once

namespace brawler {

// The game's own pictures in the sprite library: the duel's arrows, the level map's
// nodes, the reward and fight pictures, and the advertisements' made-up games.
// Registered once at start-up (and by every scene that draws them, so a scene built
// on its own finds them too); safe to call again.
class GameArt {
public:
    static void Register();
};

} // namespace brawler
