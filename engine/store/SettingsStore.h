#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The persistent key-value settings store: int and string entries under string
// keys. Every write is durable when the call returns. Reading an entry as the other
// kind gives the default (as if absent) and logs a warning naming the key.
class SettingsStore {
public:
    enum class Kind { Int, String };
    // How an attempted transaction ended.
    enum class Outcome {
        Committed,
        Declined,   // the body returned false, or a write of it failed: nothing kept
        Busy,       // another program held the write lock past the wait: nothing ran
    };
    struct Entry {
        std::string key;
        Kind kind;
        long long intValue = 0;
        std::string stringValue;
    };

    virtual ~SettingsStore() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::optional<Kind> KindOf(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Every entry, sorted by key.
    virtual std::vector<Entry> Entries() const = 0;
    // Runs body with every read and write it makes through this store (or through
    // Current() on the same thread) as one transaction: nobody else writes between
    // its reads and its writes, and either all of its writes are kept or none is.
    // body returning false, or a write of it failing, rolls them all back; the
    // result is whether they were committed. Calls nest: an inner one is part of
    // the outer one and can only roll back its own writes.
    virtual bool Transact(const std::function<bool()>& body) = 0;
    // Transact, waiting at most waitMs for another program's write lock; Busy when
    // the lock was not had by then, and body has not run. A store no other program
    // can lock never answers Busy.
    virtual Outcome Attempt(const std::function<bool()>& body, int waitMs);
    // The entry as stored, nullopt when absent or unreadable.
    virtual std::optional<Entry> Find(const std::string& key) const = 0;

    // The store the game uses. Until one is installed an in-memory store serves.
    static SettingsStore& Current();
    static void Install(std::unique_ptr<SettingsStore> store);

private:
    // What the class keeps for the whole run.
    struct State;
    static State& S();
};

} // namespace engine
