#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/ServiceResult.h"
#include "engine/services/StoreProduct.h"
#include "engine/services/TransactionObserver.h"

namespace engine {

// The mobile services kit's in-app purchase client. Connecting loads the product
// list and then delivers every transaction the game has not finished yet to the
// observer; a payment runs the store's purchase flow and reports its transaction to
// the observer as it changes state.
class InAppClient {
public:
    using ConnectCallback = std::function<void(const ServiceResult&)>;

    virtual ~InAppClient() = default;
    // Shared: the client keeps the observer for as long as it is set.
    virtual void SetTransactionObserver(std::shared_ptr<TransactionObserver> observer) = 0;
    virtual void Connect(ConnectCallback done) = 0;
    virtual bool IsConnected() const = 0;
    // Empty until connected.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    virtual void AddPayment(const std::string& productId) = 0;
    virtual void FinishTransaction(const StoreTransaction& transaction) = 0;
    // Delivers every transaction the store still holds for the player as Restored.
    virtual void RestoreTransactions() = 0;
};

} // namespace engine
