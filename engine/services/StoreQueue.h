#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/StoreTransaction.h"

struct sqlite3;

namespace engine {

// The desktop store's own record of the player's transactions, as a platform store
// keeps it on its side: table store_transactions(seq, id, product, state, finished,
// time, error) in the settings file, reached through a connection of its own (WAL,
// with a busy timeout, so it writes beside the settings store's connection). Every
// change is committed before the call returns, so a transaction the store has taken
// the player's money for is on record before the game hears of it. Ids are "TX"
// and eight digits, never reused. Without a file (a store in memory, or a file that
// cannot be used, with an error in the log) the record lives in memory.
class StoreQueue {
public:
    static std::unique_ptr<StoreQueue> InMemory();
    static std::unique_ptr<StoreQueue> OpenFile(const std::string& path);
    ~StoreQueue();

    // Records a new transaction and returns it with its id.
    StoreTransaction Add(const std::string& productId, TransactionState state, std::int64_t timestamp,
                         const std::string& error = {});
    // Writes a transaction's state, time stamp and error; false when its id is unknown.
    bool Update(const StoreTransaction& transaction);
    bool MarkFinished(const std::string& id);
    std::optional<StoreTransaction> Find(const std::string& id) const;
    // Every transaction, oldest first.
    std::vector<StoreTransaction> All() const;
    // The unfinished ones, oldest first.
    std::vector<StoreTransaction> Unfinished() const;
    bool IsInMemory() const { return !db_; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    StoreQueue() = default;
    bool Write(const StoreTransaction& transaction, bool finished);
    std::vector<StoreTransaction> Query(bool unfinishedOnly) const;

    std::unique_ptr<sqlite3, Closer> db_;
    mutable std::mutex mutex_;
    std::vector<StoreTransaction> memory_;
    long long nextSeq_ = 1;
};

} // namespace engine
