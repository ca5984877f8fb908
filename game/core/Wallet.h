#pragma once
#include <cstdint>
#include <functional>

namespace brawler {

// Every coin that changes hands. A purchase takes its price and delivers the item
// (the unlock, the skill count...) together, or does nothing at all when the
// balance is short; the balance never goes below zero.
class Wallet {
public:
    using Coins = std::int64_t;

    static Coins Balance();
    // Takes price and runs deliver's store writes with it; false, and nothing
    // changed, when the balance is short.
    static bool Spend(Coins price, const std::function<void()>& deliver = {});
};

} // namespace brawler
