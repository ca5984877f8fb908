/*
 * Takes a store update from report to finish: it is logged, shown as a notice, then credited or
 * closed according to its state. The product id picks the coin pack, and the transaction id makes
 * the wallet key that stops a second credit. Products asked for by this copy wait in a list that
 * Answers uses up, and that decides whether the notice holds the screen.
 */
#include "game/services/TransactionObserverIAP.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/Wallet.h"
#include "game/services/CoinPacks.h"
#include "game/services/PurchaseNotice.h"

namespace brawler {

using engine::TransactionState;

void TransactionObserverIAP::OnTransactionUpdated(const engine::StoreTransaction& transaction) {
    PrintTransactionInfo(transaction);
    const CoinPacks::Pack* pack = CoinPacks::ForProduct(transaction.productId);
    // Coins go on the notice only for a known pack in a paid state; a deferred or failed update
    // passes 0.
    const bool paid = transaction.state == TransactionState::Purchased || transaction.state == TransactionState::Restored;
    PurchaseNotice::Show("Transaction Updated.", NoticeText(transaction), pack && paid ? pack->coins : 0,
                         Answers(transaction));
    switch (transaction.state) {
    case TransactionState::Purchased:
    case TransactionState::Restored:
        // A credit that could not be stored leaves the transaction open, so the
        // store delivers it again at the next connect.
        if (UnlockProduct(transaction)) Finish(transaction);
        break;
    case TransactionState::Deferred: break; // open until the store reports its end
    // No coins are due, so there is nothing to store before finishing.
    case TransactionState::Failed: Finish(transaction); break;
    }
}

void TransactionObserverIAP::OnRestoreTransactionsComplete(const engine::ServiceResult&) {}

void TransactionObserverIAP::PrintTransactionInfo(const engine::StoreTransaction& transaction) const {
    const std::string state = engine::TransactionStateName(transaction.state);
    engine::Log::Info("transaction.Id: " + transaction.id);
    engine::Log::Info("transaction.State: " + state);
    engine::Log::Info("transaction.ProductId: " + transaction.productId);
    engine::Log::Info("transaction.Timestamp: " + engine::StoreTransaction::FormatTime(transaction.timestamp));
}

std::string TransactionObserverIAP::NoticeText(const engine::StoreTransaction& transaction) {
    // Adds a full stop only where one is missing: the ids 12 and 12. both end up as
    // "TransactionId: 12."
    const auto sentence = [](const std::string& text) { return text.ends_with('.') ? text : text + "."; };
    return sentence("ProductId: " + transaction.productId) + " " + sentence("TransactionId: " + transaction.id) +
           " State: " + engine::TransactionStateName(transaction.state);
}

bool TransactionObserverIAP::Answers(const engine::StoreTransaction& transaction) {
    // One entry is used up by each final update. If the same product was asked for twice, the
    // first final update removes one entry and the second still finds the other.
    const auto it = std::find(awaited_.begin(), awaited_.end(), transaction.productId);
    if (it == awaited_.end()) return false;
    // A deferred payment is still awaited: its end comes later.
    if (transaction.state != TransactionState::Deferred) awaited_.erase(it);
    return true;
}

bool TransactionObserverIAP::UnlockProduct(const engine::StoreTransaction& transaction) const {
    const CoinPacks::Pack* pack = CoinPacks::ForProduct(transaction.productId);
    if (!pack) return true; // sells nothing of ours: finished without credit
    const std::string key = OnceKey(transaction.id);
    // A false here can also mean the key was used before, so Used is asked next to tell that from
    // a failed write. Only the failed write returns false and keeps the transaction open.
    if (Wallet::Credit(pack->coins, key)) {
        engine::Log::Info("Credited " + std::to_string(pack->coins) + " coins for transaction " + transaction.id);
        return true;
    }
    if (Wallet::Used(key)) {
        engine::Log::Info("Transaction " + transaction.id + " was credited before; finishing it only");
        return true;
    }
    engine::Log::Error("The coins of transaction " + transaction.id + " could not be stored; it stays open");
    return false;
}

void TransactionObserverIAP::Finish(const engine::StoreTransaction& transaction) const {
    // The client is held weakly, so once it is gone this does nothing.
    if (const auto client = client_.lock()) client->FinishTransaction(transaction);
}

} // namespace brawler
