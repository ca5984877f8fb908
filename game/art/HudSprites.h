#pragma once

namespace brawler {

// The interface's own sprites on top of the engine's set and the game's art: the dim
// of a dialog's backdrop (black, so that a dialog's fade-in, which tints every image
// white, keeps it black), a locked boss node and a soft glow. Registers the game's
// art first; safe to call again.
class HudSprites {
public:
    static void Register();
};

} // namespace brawler
