#pragma once

namespace brawler {

// Registers the "Shop" scene: the fighter on the street wearing the current skin,
// the three tabs of weapons, skins and skills with their cards, the purchase
// confirmation, the balance, the back button and, on the skill tab, the SLOTS
// button that opens the skill-slot dialog.
void RegisterShopScene();

} // namespace brawler
