#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/store/SettingsFileCheck.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/SqliteStatement.h"

struct sqlite3;

namespace engine {

// The player's settings in one SQLite file: table settings(key, kind, int_value,
// string_value), kind 0 for int and 1 for string entries. WAL journal, autocommit:
// each write is its own transaction, committed before the call returns, so a crash
// in the middle of a payout loses at most the write that was under way. Other
// processes (the `store` command) may edit the file while the game has it open;
// nothing is cached, every read asks the file. Safe to use from several threads.
// A row the store cannot read (a wrong kind, a value of the wrong type) reads as
// absent, with one warning naming its key, and is kept aside under the key
// "<key>.unreadable" (or "-2", "-3" ...), so that a write to its key never destroys
// it; the rest of the file serves as usual. An int entry held as a whole real
// number within the 64-bit range (5e9 written by another tool) reads as that number.
class SqliteStore final : public SettingsStore {
public:
    // Where the entries live.
    enum class Source {
        File,         // the file at Path(), every write committed to it
        Memory,       // in memory on purpose (OpenInMemory)
        CopyOfFile,   // a valid file that cannot be written: its values, copied to memory
        Fallback,     // in memory because the file could not be used at all
    };

    // Never fails. A file that is not a settings database (or fails its integrity
    // check) is logged, kept aside as "<path>.corrupt-<stamp>" and replaced by a
    // fresh store. A valid file that can only be read is left exactly as it is: the
    // game plays on a copy of its values in memory, said once in the log. When not
    // even a fresh file can be made, or the file cannot be read (locked by another
    // program, no rights), the store lives in memory with an error in the log, and
    // the file is left as it is.
    static std::unique_ptr<SqliteStore> Open(const std::string& path);
    // A store in memory only, gone when the object goes.
    static std::unique_ptr<SqliteStore> OpenInMemory();

    bool HasKey(const std::string& key) const override;
    std::optional<Kind> KindOf(const std::string& key) const override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<Entry> Entries() const override;
    // BEGIN IMMEDIATE: the write lock is taken before the body's first read, so a
    // second program on the same file waits instead of interleaving. Inner calls
    // are savepoints.
    bool Transact(const std::function<bool()>& body) override;
    Outcome Attempt(const std::function<bool()>& body, int waitMs) override;
    std::optional<Entry> Find(const std::string& key) const override;

    // Called after each write, and each outermost transaction, that reached the file:
    // the browser build copies the file into the page's lasting storage then.
    void OnCommitted(std::function<void()> hook) { committed_ = std::move(hook); }

    // The file the entries live in; empty for a store in memory.
    const std::string& Path() const { return path_; }
    bool InMemory() const { return path_.empty(); }
    Source Origin() const { return source_; }
    // For CopyOfFile and Fallback, one line saying why the file is not written.
    const std::string& FallbackReason() const { return fallbackReason_; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    using Database = std::unique_ptr<sqlite3, Closer>;

    SqliteStore(Database db, std::string path);

    // A ready store for path, or nullptr with the reason in error, busy telling
    // whether another connection's lock was the reason and verdict what the look
    // at the file found (Unreadable when it never got that far). path "" opens an
    // in-memory database.
    static std::unique_ptr<SqliteStore> Connect(const std::string& path, std::string& error,
                                                bool& busy, SettingsFileCheck::Verdict* verdict = nullptr);
    static std::unique_ptr<SqliteStore> FallBackToMemory(const std::string& path,
                                                         const std::string& reason);
    // What to do with an existing file the store could not open for writing: play
    // on a copy when it is a valid settings file, move it aside when it is not one,
    // leave it alone when it cannot be read.
    static std::unique_ptr<SqliteStore> Salvage(const std::string& path, const std::string& why,
                                                SettingsFileCheck::Verdict known);
    static std::unique_ptr<SqliteStore> MoveAside(const std::string& path, const std::string& why);
    // An in-memory store holding the file's values, or nullptr with check saying why.
    static std::unique_ptr<SqliteStore> ReadOnlyCopy(const std::string& path,
                                                     SettingsFileCheck::Result& check);
    static std::unique_ptr<SqliteStore> InMemoryInstead(const std::string& reason);
    bool Configure(std::string& error, SettingsFileCheck::Verdict& verdict);
    bool PrepareStatements(std::string& error);
    // A row of find_ or all_ as an entry, or nullopt when it cannot be read, with
    // the warning to give in warning (the first time for its key only). Called with
    // mutex_ held; the warning is given after, by WarnSkipped.
    std::optional<Entry> ReadRow(const SqliteStatement& row, std::string& warning) const;
    void WarnSkipped(const std::string& warning) const;

    // Moves an unreadable row out of key's way, without waiting for another
    // program's lock; the key it now has, "" when it could not be moved. Called
    // with mutex_ held.
    std::string KeepAside(const std::string& key) const;
    // Steps a write to its end; the error text, empty on success.
    static std::string Execute(SqliteStatement& statement);
    void Report(const std::string& what, const std::string& error) const;
    std::string Describe() const;
    // Ends the current level of transaction: kept (commit or release) or not.
    bool Finish(bool keep);
    // Tells the hook about a write that succeeded, once it is outside every transaction.
    void Committed(const std::string& error) const;

    // Declared first so it closes last, after every statement is finalized.
    Database db_;
    std::string path_;
    Source source_ = Source::File;
    std::string fallbackReason_;
    // Keys of unreadable rows already warned about, so a value read every frame
    // warns once.
    mutable std::set<std::string> warnedRows_;
    // Recursive: a transaction holds it while its body reads and writes, so no other
    // thread's statement lands inside it.
    mutable std::recursive_mutex mutex_;
    // Open transactions on this thread (the lock above makes it one thread).
    int depth_ = 0;
    // Errors reported since the outermost transaction began: any of them rolls it back.
    mutable std::atomic<int> errors_ = 0;
    std::function<void()> committed_;
    mutable SqliteStatement find_;
    mutable SqliteStatement all_;
    SqliteStatement put_;
    SqliteStatement delete_;
    SqliteStatement deleteAll_;
    mutable SqliteStatement rename_;
};

} // namespace engine
