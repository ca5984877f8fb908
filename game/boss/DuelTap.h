#pragma once
#include <optional>

namespace brawler {

// A duel's reading of the pointer: the side of a tap this frame, unless the tap
// landed on an interface widget (a touch that began on one is logged as such).
class DuelTap {
public:
    static std::optional<int> Read();
};

} // namespace brawler
