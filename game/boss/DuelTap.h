#pragma once
#include <optional>
#include <vector>

namespace brawler {

// A duel's reading of the pointer: the side of a tap this frame, unless the tap
// landed on an interface widget (a touch that began on one is logged as such).
class DuelTap {
public:
    static std::optional<int> Read();
    // The sides of the strike keys pressed this frame (the arrows, A/D, a gamepad),
    // which enter the row as taps on the halves do.
    static std::vector<int> KeySides();
};

} // namespace brawler
