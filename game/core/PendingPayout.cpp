/*
 * Tracks in amount_ the owed coins this payout has still to pass on: Decide and DecideIf add to
 * it, HandOver and Settle empty it.
 */
#include "game/core/PendingPayout.h"

#include <utility>

namespace brawler {

void PendingPayout::Decide(Wallet::Coins amount, const std::function<void()>& alongside, int wonLevel) {
    if (Wallet::Owe(amount, alongside, wonLevel) == Wallet::Recorded::Owed && amount > 0) amount_ += amount;
}

bool PendingPayout::DecideIf(Wallet::Coins amount, const std::function<bool()>& decide) {
    if (!Wallet::OweIf(amount, decide)) return false;
    if (amount > 0) amount_ += amount;
    return true;
}

Wallet::Coins PendingPayout::HandOver() { return std::exchange(amount_, 0); }

void PendingPayout::Settle() {
    // Zeroed before paying, so the destructor's Settle finds nothing left.
    if (amount_ > 0) Wallet::PayOwed(std::exchange(amount_, 0));
}

} // namespace brawler
