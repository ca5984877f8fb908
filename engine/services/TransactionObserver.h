#pragma once
#include "engine/services/ServiceResult.h"
#include "engine/services/StoreTransaction.h"

namespace engine {

// What the game hands the in-app client to hear about its transactions: every change
// of a transaction's state, and the end of a restore.
class TransactionObserver {
public:
    virtual ~TransactionObserver() = default;
    virtual void OnTransactionUpdated(const StoreTransaction& transaction) = 0;
    virtual void OnRestoreTransactionsComplete(const ServiceResult& result) = 0;
};

} // namespace engine
