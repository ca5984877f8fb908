/*
 * Keeps the store's transactions in an SQLite table, or in memory_ when db_ is null. OpenFile sets
 * db_ only once the file is fully usable, and from then on each method picks its branch by that
 * pointer. Add creates records, Update and MarkFinished change them through Write, and All,
 * Unfinished and Find read them through Query. Add, Write and Query each hold mutex_ for their
 * whole run, so the methods built on them must not lock it themselves.
 */
#include "engine/services/StoreQueue.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/store/SqliteStatement.h"

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 2000;

// state holds the number of a TransactionState, so the CHECK range, the enum and
// TransactionStateFromInt have to change together. An existing table keeps its old CHECK, because
// IF NOT EXISTS leaves it alone.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS store_transactions ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
    " id TEXT NOT NULL UNIQUE,"
    " product TEXT NOT NULL,"
    " state INTEGER NOT NULL CHECK (state BETWEEN 0 AND 3),"
    " finished INTEGER NOT NULL DEFAULT 0,"
    " time INTEGER NOT NULL,"
    " error TEXT NOT NULL DEFAULT '')";

// Pads to eight digits, so 7 gives "TX00000007"; a longer number keeps all its digits and still
// fits the buffer.
std::string IdFor(long long seq) {
    char text[24];
    std::snprintf(text, sizeof text, "TX%08lld", seq);
    return text;
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::optional<SqliteStatement> Prepared(sqlite3* db, const char* sql) {
    std::string error;
    auto statement = SqliteStatement::Prepare(db, sql, error);
    if (!statement) Log::Error("Store record: " + error);
    return statement;
}

} // namespace

void StoreQueue::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

StoreQueue::~StoreQueue() = default;

std::unique_ptr<StoreQueue> StoreQueue::InMemory() { return std::unique_ptr<StoreQueue>(new StoreQueue()); }

std::unique_ptr<StoreQueue> StoreQueue::OpenFile(const std::string& path) {
    std::unique_ptr<StoreQueue> queue(new StoreQueue());
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned at once, because SQLite usually hands back a connection even when opening fails, and
    // that one must be closed too.
    std::unique_ptr<sqlite3, Closer> db(raw);
    if (rc == SQLITE_OK) {
        // Set before the statements below, which may already have to wait for another connection's
        // lock.
        sqlite3_busy_timeout(raw, kBusyTimeoutMs);
        if (Exec(raw, "PRAGMA journal_mode=WAL") && Exec(raw, "PRAGMA synchronous=NORMAL") && Exec(raw, kCreateTable)) {
            queue->db_ = std::move(db);
            return queue;
        }
    }
    // db still owns the connection here, so its error text can be read before it closes.
    Log::Error("Store record: cannot use " + path + " (" + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)) +
               "); transactions are kept in memory for this run");
    return queue;
}

// An empty id in the returned transaction means that it could not be recorded in the file.
StoreTransaction StoreQueue::Add(const std::string& productId, TransactionState state, std::int64_t timestamp,
                                 const std::string& error) {
    std::lock_guard lock(mutex_);
    StoreTransaction t{{}, productId, state, timestamp, false, error};
    if (!db_) {
        t.id = IdFor(nextSeq_++);
        memory_.push_back(t);
        return t;
    }
    // The row and its id go in together; the id comes from the row's own number.
    sqlite3* db = db_.get();
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
    // not between the insert and the update.
    if (!Exec(db, "BEGIN IMMEDIATE")) {
        Log::Error(std::string("Store record: cannot record a transaction: ") + sqlite3_errmsg(db));
        return t;
    }
    // The row's number is unknown until it is inserted, so it goes in with an empty id. Row 12 is
    // then renamed to "TX00000012". Since id is UNIQUE, an empty one must not stay behind, which
    // the shared transaction ensures.
    auto insert = Prepared(db, "INSERT INTO store_transactions(id, product, state, time, error) "
                               "VALUES ('', ?1, ?2, ?3, ?4)");
    auto rename = Prepared(db, "UPDATE store_transactions SET id = ?1 WHERE seq = ?2");
    bool ok = insert && rename &&
              insert->Bind(1, productId).Bind(2, (long long)state).Bind(3, (long long)timestamp).Bind(4, error).Run();
    if (ok) {
        t.id = IdFor(sqlite3_last_insert_rowid(db));
        ok = rename->Bind(1, t.id).Bind(2, (long long)sqlite3_last_insert_rowid(db)).Run();
    }
    if (ok && Exec(db, "COMMIT")) return t;
    // A failed COMMIT also lands here. The message is read before ROLLBACK, which would replace
    // it.
    Log::Error(std::string("Store record: cannot record a transaction: ") + sqlite3_errmsg(db));
    Exec(db, "ROLLBACK");
    t.id.clear();
    return t;
}

// With finished set, only that flag is written. MarkFinished relies on this: it passes a
// transaction with nothing but an id, whose default state and time must not overwrite the record.
bool StoreQueue::Write(const StoreTransaction& transaction, bool finished) {
    std::lock_guard lock(mutex_);
    if (!db_) {
        const auto it = std::find_if(memory_.begin(), memory_.end(),
                                     [&](const StoreTransaction& t) { return t.id == transaction.id; });
        if (it == memory_.end()) return false;
        if (finished) {
            it->finished = true;
        } else {
            it->state = transaction.state;
            it->timestamp = transaction.timestamp;
            it->error = transaction.error;
        }
        return true;
    }
    auto statement = finished
                         ? Prepared(db_.get(), "UPDATE store_transactions SET finished = 1 WHERE id = ?1")
                         : Prepared(db_.get(), "UPDATE store_transactions SET state = ?2, time = ?3, error = ?4 "
                                               "WHERE id = ?1");
    if (!statement) return false;
    // The id is ?1 in both statements, so this binding serves either.
    statement->Bind(1, transaction.id);
    if (!finished)
        statement->Bind(2, (long long)transaction.state).Bind(3, (long long)transaction.timestamp).Bind(4, transaction.error);
    if (!statement->Run()) {
        Log::Error("Store record: cannot update " + transaction.id + ": " + statement->ErrorMessage());
        return false;
    }
    // Counts matched rows even when their values stay the same, so finishing a transaction twice
    // is still true; 0 means the id is unknown.
    return sqlite3_changes(db_.get()) > 0;
}

bool StoreQueue::Update(const StoreTransaction& transaction) { return Write(transaction, false); }

bool StoreQueue::MarkFinished(const std::string& id) {
    StoreTransaction t;
    t.id = id;
    return Write(t, true);
}

std::vector<StoreTransaction> StoreQueue::Query(bool unfinishedOnly) const {
    std::lock_guard lock(mutex_);
    std::vector<StoreTransaction> out;
    if (!db_) {
        for (const StoreTransaction& t : memory_)
            if (!unfinishedOnly || !t.finished) out.push_back(t);
        return out;
    }
    auto rows = Prepared(db_.get(), unfinishedOnly
                                        ? "SELECT id, product, state, time, finished, error FROM store_transactions "
                                          "WHERE finished = 0 ORDER BY seq"
                                        : "SELECT id, product, state, time, finished, error FROM store_transactions "
                                          "ORDER BY seq");
    // A failed read gives an empty list, which the caller can tell from an empty record only by
    // the log.
    if (!rows) return out;
    while (rows->Step() == SQLITE_ROW) {
        const auto state = TransactionStateFromInt(rows->Int(2));
        // A number outside the enum is left out instead of being cast to a state that does not
        // exist.
        if (!state) continue;
        out.push_back({rows->Text(0), rows->Text(1), *state, rows->Int(3), rows->Int(4) != 0, rows->Text(5)});
    }
    rows->Reset();
    return out;
}

std::vector<StoreTransaction> StoreQueue::All() const { return Query(false); }

std::vector<StoreTransaction> StoreQueue::Unfinished() const { return Query(true); }

// Searches a copy of the whole record, so changes to the result reach the store only through
// Update.
std::optional<StoreTransaction> StoreQueue::Find(const std::string& id) const {
    for (const StoreTransaction& t : All())
        if (t.id == id) return t;
    return std::nullopt;
}

} // namespace engine
