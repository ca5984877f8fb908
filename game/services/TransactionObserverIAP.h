#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/services/InAppClient.h"
#include "engine/services/TransactionObserver.h"

namespace brawler {

// The game's transaction observer: shows every transaction update to the player,
// credits a completed coin pack and finishes the transaction with the store.
// Crediting is once per transaction: the credit carries the key "iap:" + the
// transaction's id, recorded with the balance, so a transaction delivered again (its
// finish lost to a crash, a restore, a duplicate report) is only finished. The
// finish always comes after the credit is safely stored.
class TransactionObserverIAP : public engine::TransactionObserver {
public:
    explicit TransactionObserverIAP(std::weak_ptr<engine::InAppClient> client) : client_(std::move(client)) {}

    void OnTransactionUpdated(const engine::StoreTransaction& transaction) override;
    void OnRestoreTransactionsComplete(const engine::ServiceResult& result) override;
    void PrintTransactionInfo(const engine::StoreTransaction& transaction) const;
    // A payment this copy of the game started: its update holds the screen with its
    // notice; an update nobody here asked for (another copy's purchase delivered
    // again) only passes by.
    void Awaiting(const std::string& productId) { awaited_.push_back(productId); }
    // The store's text of an update: "ProductId: …. TransactionId: …. State: …",
    // with one full stop after an id that ends in one.
    static std::string NoticeText(const engine::StoreTransaction& transaction);
    // Whether the transaction's coins are in the balance now (paid by this call or
    // before), or it sells no pack; false only when the credit could not be stored.
    bool UnlockProduct(const engine::StoreTransaction& transaction) const;

    static std::string OnceKey(const std::string& transactionId) { return "iap:" + transactionId; }

private:
    void Finish(const engine::StoreTransaction& transaction) const;
    // Whether the update answers a payment started here (and no longer awaited then).
    bool Answers(const engine::StoreTransaction& transaction);

    std::weak_ptr<engine::InAppClient> client_;
    std::vector<std::string> awaited_;
};

} // namespace brawler
