#include "game/core/PendingPayout.h"

#include <utility>

namespace brawler {

void PendingPayout::Decide(Wallet::Coins amount, const std::function<void()>& alongside, int unlockUpTo) {
    if (Wallet::Owe(amount, alongside, unlockUpTo) == Wallet::Recorded::Owed && amount > 0) amount_ += amount;
}

Wallet::Coins PendingPayout::HandOver() { return std::exchange(amount_, 0); }

void PendingPayout::Settle() {
    if (amount_ > 0) Wallet::PayOwed(std::exchange(amount_, 0));
}

} // namespace brawler
