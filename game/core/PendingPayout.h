#pragma once
#include <functional>

#include "game/core/Wallet.h"

namespace brawler {

// The coins a fight has decided to pay (a result dialog's payout): owed in the store
// from the moment they are decided, handed to the coin counter when the dialog
// shows, and paid at once should their owner go before that. Never paid twice.
class PendingPayout {
public:
    PendingPayout() = default;
    PendingPayout(const PendingPayout&) = delete;
    PendingPayout& operator=(const PendingPayout&) = delete;
    ~PendingPayout() { Settle(); }

    // Records amount as owed, with alongside's writes in the same transaction; on a
    // busy save it is pending instead (see Wallet::Owe), and nothing is handed over.
    void Decide(Wallet::Coins amount, const std::function<void()>& alongside = {}, int wonLevel = 0);
    // Records amount as owed only if decide agrees inside the same transaction; whether it did.
    bool DecideIf(Wallet::Coins amount, const std::function<bool()>& decide);
    // What is owed and not yet handed over; the caller now counts it in.
    Wallet::Coins HandOver();
    // Pays what was not handed over.
    void Settle();
    Wallet::Coins Amount() const { return amount_; }

private:
    Wallet::Coins amount_ = 0;
};

} // namespace brawler
