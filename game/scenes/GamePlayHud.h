#pragma once

namespace engine {
class World;
}

namespace brawler {

struct GamePlayParts;

// Puts the interface of the "GamePlay" scene together under parts.canvas, in drawing
// order: the container for the duel's widgets (parts.hudRoot), the top bar (coins,
// kills, level, pause) that slides in with TopUIDrop, the coin pop-up, the coin
// counter, the ready banner (parts.readyBanner, frozen on its "ready" animation), the
// level map (five pages of ten levels), the back-to-menu button, and the win, lose
// and pause dialogs (hidden; each scales in with DialogAppearEffect over 0.3 s). The
// GameplayUI that holds them all is parts.gameplayUI.
void BuildHud(engine::World& world, GamePlayParts& parts);

} // namespace brawler
