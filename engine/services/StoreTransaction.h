#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Where a store transaction stands, in the kit's order. Deferred waits for someone's
// approval; a cancelled or declined payment is Failed.
enum class TransactionState { Purchased = 0, Restored = 1, Deferred = 2, Failed = 3 };
const char* TransactionStateName(TransactionState state);
std::optional<TransactionState> TransactionStateFromInt(long long value);

// One payment as the store reports it. It stays open (unfinished) on the store's
// side until the game finishes it, and an open one is delivered again at every
// connect. timestamp is seconds since 1970 (UTC), of the latest change of state.
struct StoreTransaction {
    std::string id;
    std::string productId;
    TransactionState state = TransactionState::Purchased;
    std::int64_t timestamp = 0;
    bool finished = false;
    // Why a failed one failed, for the player.
    std::string error;

    // "2026-12-25 12:50:25 UTC".
    static std::string FormatTime(std::int64_t seconds);
};

} // namespace engine
