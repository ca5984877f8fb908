#pragma once

namespace brawler {

// Registers the "LuckyWheel" scene: the wheel of prizes, its pointer, the spin and back
// buttons, the coin bar and the prize dialog.
void RegisterLuckyWheelScene();

} // namespace brawler
