#pragma once

namespace brawler {

// Registers the "MainMenu" scene: the street at nightfall with the fighter idling on
// it, the game's title, the entries to level mode (PLAY), endless mode (locked until
// level 5), the shop, the lucky wheel and the leaderboard, the coin balance, the
// version line, the loading overlay of a background scene load and the scene's
// advertisement front (the banner).
void RegisterMainMenuScene();

} // namespace brawler
