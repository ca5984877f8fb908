#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/services/InAppClient.h"
#include "engine/services/PurchaseSheet.h"
#include "engine/services/StoreOutcome.h"
#include "engine/services/StoreQueue.h"

namespace engine {

// The desktop stand-in for a platform store, behaving as the real ones do:
// - connecting takes a moment of unscaled time, fails when offline, and loads the
//   products from the store's listing (the data asset "Store/Products");
// - a payment opens the purchase sheet; the player's (or the outcome's) answer
//   becomes a transaction, recorded in the queue before the observer hears of it;
// - every connect delivers each unfinished transaction again, until the game
//   finishes it, and settles the deferred ones (approved, or declined when the
//   outcome is cancel or fail; a defer outcome leaves them waiting).
class DesktopInAppClient : public InAppClient, public Object {
public:
    static constexpr float kConnectSeconds = 0.4f;
    // Between the player's answer at the sheet and the store's report.
    static constexpr float kProcessSeconds = 0.3f;
    static constexpr const char* kListing = "Store/Products";
    using Clock = std::function<std::int64_t()>;

    // outcome is asked at every decision, so a test may change it between them.
    DesktopInAppClient(std::shared_ptr<StoreQueue> queue, std::function<StoreOutcome()> outcome,
                       Clock clock = {});

    void SetTransactionObserver(std::shared_ptr<TransactionObserver> observer) override;
    void Connect(ConnectCallback done) override;
    bool IsConnected() const override { return connected_; }
    const std::vector<StoreProduct>& Products() const override { return products_; }
    void AddPayment(const std::string& productId) override;
    void FinishTransaction(const StoreTransaction& transaction) override;
    void RestoreTransactions() override;

    // The store's listing; throws AssetError for a malformed one.
    static std::vector<StoreProduct> LoadListing();

private:
    void FinishConnect();
    void SettleDeferred();
    void RedeliverUnfinished();
    void Answer(const StoreProduct& product, bool buy);
    void Record(const std::string& productId, TransactionState state, const std::string& error);
    void DeliverLater(const StoreTransaction& transaction);
    void Deliver(const StoreTransaction& transaction) const;
    const StoreProduct* FindProduct(const std::string& id) const;
    std::int64_t Now() const;

    std::shared_ptr<StoreQueue> queue_;
    std::function<StoreOutcome()> outcome_;
    Clock clock_;
    std::shared_ptr<TransactionObserver> observer_;
    std::vector<StoreProduct> products_;
    std::vector<ConnectCallback> waiting_;
    Ref<PurchaseSheet> sheet_;
    bool connected_ = false;
};

} // namespace engine
