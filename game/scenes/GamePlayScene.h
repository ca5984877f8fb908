#pragma once

namespace brawler {

// Registers the "GamePlay" scene: the street, the fighter and the crowd, the display
// with the level map and the dialogs, and the boss duel, wired together.
void RegisterGamePlayScene();

} // namespace brawler
