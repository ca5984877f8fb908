/*
 * Receives store transactions, reports each one in the log and a dialog, then decides by state
 * whether to credit and finish it. UnlockProduct turns the product id into a coin pack and pays it
 * into the wallet, and its result decides whether Finish runs. The wallet's record of used keys
 * ties repeated deliveries together, so this class keeps no list of its own.
 */
#include "game/services/TransactionObserverIAP.h"

#include "engine/core/Log.h"
#include "engine/services/MessageDialog.h"
#include "game/core/Wallet.h"
#include "game/services/CoinPacks.h"

namespace brawler {

using engine::TransactionState;

void TransactionObserverIAP::OnTransactionUpdated(const engine::StoreTransaction& transaction) {
    PrintTransactionInfo(transaction);
    switch (transaction.state) {
    case TransactionState::Purchased:
    case TransactionState::Restored:
        // A credit that could not be stored leaves the transaction open, so the
        // store delivers it again at the next connect.
        if (UnlockProduct(transaction)) Finish(transaction);
        break;
    case TransactionState::Deferred: break; // open until the store reports its end
    // A failed payment has nothing to credit, so it is closed at once.
    case TransactionState::Failed: Finish(transaction); break;
    }
}

// Restored purchases are credited one by one through the Restored case above, so their completion
// needs no work.
void TransactionObserverIAP::OnRestoreTransactionsComplete(const engine::ServiceResult&) {}

void TransactionObserverIAP::PrintTransactionInfo(const engine::StoreTransaction& transaction) const {
    const std::string state = engine::TransactionStateName(transaction.state);
    engine::Log::Info("transaction.Id: " + transaction.id);
    engine::Log::Info("transaction.State: " + state);
    engine::Log::Info("transaction.ProductId: " + transaction.productId);
    engine::Log::Info("transaction.Timestamp: " + engine::StoreTransaction::FormatTime(transaction.timestamp));
    engine::MessageDialog::Show("Transaction Updated.", "ProductId: " + transaction.productId +
                                                            ". TransactionId: " + transaction.id + ". State: " + state);
}

bool TransactionObserverIAP::UnlockProduct(const engine::StoreTransaction& transaction) const {
    const CoinPacks::Pack* pack = CoinPacks::ForProduct(transaction.productId);
    if (!pack) return true; // sells nothing of ours: finished without credit
    // The key depends on the transaction alone: id "42" gives "iap:42" at every delivery, which
    // lets the wallet recognise a repeat.
    const std::string key = OnceKey(transaction.id);
    if (Wallet::Credit(pack->coins, key)) {
        engine::Log::Info("Credited " + std::to_string(pack->coins) + " coins for transaction " + transaction.id);
        return true;
    }
    // Credit also returns false for a key already used, so this check separates a repeat, which
    // may be finished, from a failed write, which must stay open.
    if (Wallet::Used(key)) {
        engine::Log::Info("Transaction " + transaction.id + " was credited before; finishing it only");
        return true;
    }
    engine::Log::Error("The coins of transaction " + transaction.id + " could not be stored; it stays open");
    return false;
}

void TransactionObserverIAP::Finish(const engine::StoreTransaction& transaction) const {
    // The observer holds the client weakly; once the client is gone, nothing is finished here.
    if (const auto client = client_.lock()) client->FinishTransaction(transaction);
}

} // namespace brawler
