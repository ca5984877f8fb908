#pragma once
#include <string>

namespace brawler {

// The lucky wheel's pictures: a sector wedge (white, tinted per sector), the studded
// rim, the hub, the pointer, and the prize icons drawn so they turn with the wheel
// ("wheel_prize_50" ... "wheel_prize_200" with their digits, "wheel_clover" for the
// try-again blank, "wheel_noads" for the no-advertisements prize), and the coin piles
// alone for the prize dialog, whose text says the amount. Registered once.
class WheelSprites {
public:
    static void Register();
    // The pile of a coin prize without its digits ("wheel_pile_50" ...).
    static std::string PileSprite(int amount);
};

} // namespace brawler
