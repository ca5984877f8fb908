#pragma once
#include <string>

namespace brawler {

// The prize of a wheel sector.
enum class SpinItemType { Lucky = 0, Coin50 = 1, Coin100 = 2, Coin150 = 3, Coin200 = 4, NoAds3Day = 5 };

// The prize dialog's text for a prize ("+ 50 Coins", "Good Lucky Again"...).
const std::string& SpinItemText(SpinItemType type);
// The coins a prize pays (0 for the blank and the no-advertisements prize).
int SpinItemCoins(SpinItemType type);

} // namespace brawler
