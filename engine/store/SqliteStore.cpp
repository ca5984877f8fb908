#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/AsideFile.h"
#include "engine/store/EntryReader.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr long long kIntKind = 0;
constexpr long long kStringKind = 1;
// Long enough to ride out a write of the `store` command, or of another copy of the
// game counting coins, running beside the game.
constexpr int kBusyTimeoutMs = 3000;
// Names tried for keeping an unreadable row aside before giving up.
constexpr int kAsideNames = 50;

// A second copy of the game started on the same new file makes the table too; the
// first one's is kept.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK (kind IN (0, 1)),"
    " int_value INTEGER,"
    " string_value TEXT)";

// The SQLite build here takes "file:" names as URIs; a settings path is always a
// plain file name, so such names (and ":memory:") are made explicitly relative.
std::string PlainFileName(const std::string& path) {
    if (path.rfind("file:", 0) == 0 || path.rfind(':', 0) == 0) return "./" + path;
    return path;
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return true;
    error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return false;
}

// 2^63, exactly representable; every double below it in magnitude converts safely.
constexpr double kInt64End = 9223372036854775808.0;

bool WholeInt64(double value) {
    return std::isfinite(value) && std::floor(value) == value && value >= -kInt64End && value < kInt64End;
}

bool Busy(sqlite3* db) {
    const int code = sqlite3_errcode(db) & 0xFF;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// Two copies of the game making a new file at once meet each other's locks in the
// journal switch, where SQLite does not wait by itself: such a step is tried again
// for about as long as any other write waits.
constexpr int kSetUpTries = 30;
constexpr int kSetUpPauseMs = kBusyTimeoutMs / kSetUpTries;

// step's result, tried again while it fails on another connection's lock.
template <class Step>
auto Patiently(sqlite3* db, const Step& step) {
    for (int attempt = 1;; ++attempt) {
        auto result = step();
        if (result || !Busy(db) || attempt == kSetUpTries) return result;
        sqlite3_sleep(kSetUpPauseMs);
    }
}

bool PatientlyExec(sqlite3* db, const char* sql, std::string& error) {
    return Patiently(db, [&] { return Exec(db, sql, error); });
}

// The table is made inside a write transaction, so a copy that comes second waits
// for the first one's table and then finds it there.
bool CreateTable(sqlite3* db, std::string& error) {
    if (!PatientlyExec(db, "BEGIN IMMEDIATE", error)) return false;
    if (Exec(db, kCreateTable, error) && Exec(db, "COMMIT", error)) return true;
    std::string ignored;
    Exec(db, "ROLLBACK", ignored);
    return false;
}

// Why a row of (key, kind, int_value, string_value) cannot be an entry; empty when
// it can. Only a file edited by other tools holds such rows.
std::string RowProblem(const SqliteStatement& row) {
    if (row.Type(1) != SQLITE_INTEGER) return "its kind is not a number";
    const long long kind = row.Int(1);
    if (kind == kIntKind) {
        if (row.Type(2) == SQLITE_INTEGER) return "";
        if (row.Type(2) != SQLITE_FLOAT) return "its int value is not an integer";
        return WholeInt64(row.Real(2)) ? "" : "its int value is not a whole number within the 64-bit range";
    }
    if (kind == kStringKind) return row.Type(3) == SQLITE_TEXT ? "" : "its string value is not text";
    return "its kind " + std::to_string(kind) + " is neither int (0) nor string (1)";
}

// Lets nothing a file brings with it run: triggers, views and schema functions
// with side effects stay off whatever the file says.
void Defend(sqlite3* db) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

// A "file:" URI for path that SQLite opens read-only and immutable.
std::string ImmutableUri(const std::string& path) {
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    const std::string absolute = ec ? path : full.string();
    std::string uri = "file:";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : absolute) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    return uri + "?mode=ro&immutable=1";
}

// A file without any write permission is one the player made read-only, even for
// an administrator whom the system would let write it anyway.
bool Writable(const std::string& path) {
    std::error_code ec;
    const fs::perms perms = fs::status(path, ec).permissions();
    if (ec) return true;
    const fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (perms & anyWrite) != fs::perms::none && access(path.c_str(), W_OK) == 0;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

} // namespace

void SqliteStore::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

SqliteStore::SqliteStore(Database db, std::string path) : db_(std::move(db)), path_(std::move(path)) {}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path) {
    if (path.empty()) {
        Log::Error("Settings store has no file name; keeping settings in memory only");
        return OpenInMemory();
    }
    std::error_code ec;
    if (fs::is_directory(path, ec)) return FallBackToMemory(path, "it is a folder");
    const fs::path parent = fs::path(path).parent_path();
    // A folder that cannot be made shows up below as a file that cannot be opened.
    if (!parent.empty()) fs::create_directories(parent, ec);
    // Opened for writing, even a file nobody writes would get its journal switched.
    if (Exists(path) && !Writable(path)) {
        return Salvage(path, "it can only be read", SettingsFileCheck::Verdict::Unreadable);
    }

    std::string error;
    bool busy = false;
    SettingsFileCheck::Verdict verdict = SettingsFileCheck::Verdict::Unreadable;
    if (std::unique_ptr<SqliteStore> store = Connect(path, error, busy, &verdict)) return store;
    if (!Exists(path)) return FallBackToMemory(path, error);
    if (busy) {
        // Locked by another program for longer than we wait: in use, not damaged.
        Log::Error("Settings store " + path + " is busy in another program (" + error +
                   "); keeping settings in memory only");
        return InMemoryInstead("settings store " + path + " is busy in another program (" + error + ")");
    }
    return Salvage(path, error, verdict);
}

std::unique_ptr<SqliteStore> SqliteStore::Salvage(const std::string& path, const std::string& why,
                                                  SettingsFileCheck::Verdict known) {
    if (known == SettingsFileCheck::Verdict::NotSettings) return MoveAside(path, why);
    SettingsFileCheck::Result check{SettingsFileCheck::Verdict::Unreadable, {}};
    if (std::unique_ptr<SqliteStore> copy = ReadOnlyCopy(path, check)) {
        Log::Warning("Settings store " + path + " cannot be written (" + why +
                     "); playing on a copy of its values in memory, nothing is saved to the file");
        copy->source_ = Source::CopyOfFile;
        copy->fallbackReason_ = "settings store " + path + " cannot be written (" + why + ")";
        return copy;
    }
    if (check.verdict == SettingsFileCheck::Verdict::NotSettings) return MoveAside(path, check.reason);
    // Nothing says the content is bad: leave the file for a later start.
    const std::string problem = "cannot be read (" + why +
                                (check.reason.empty() || check.reason == why ? "" : "; " + check.reason) + ")";
    Log::Error("Settings store " + path + " " + problem + "; keeping settings in memory only");
    return InMemoryInstead("settings store " + path + " " + problem);
}

std::unique_ptr<SqliteStore> SqliteStore::MoveAside(const std::string& path, const std::string& why) {
    std::string moveError;
    const std::optional<std::string> aside = AsideFile::Move(path, moveError);
    if (!aside) {
        const std::string problem = "is unusable (" + why + ") and cannot be moved aside (" + moveError + ")";
        Log::Error("Settings store " + path + " " + problem + "; keeping settings in memory only");
        return InMemoryInstead("settings store " + path + " " + problem);
    }
    Log::Error("Settings store " + path + " is unusable (" + why + "); moved it aside to " + *aside +
               " and started a fresh store");
    std::string error;
    bool busy = false;
    if (std::unique_ptr<SqliteStore> store = Connect(path, error, busy)) return store;
    return FallBackToMemory(path, error);
}

std::unique_ptr<SqliteStore> SqliteStore::ReadOnlyCopy(const std::string& path,
                                                       SettingsFileCheck::Result& check) {
    using Verdict = SettingsFileCheck::Verdict;
    sqlite3* raw = nullptr;
    // Without a journal beside it the file holds every commit, and an immutable
    // open reads it without making a journal or a lock file next to it. With one,
    // SQLite must read the journal too, through the shared-memory file.
    const bool journal = Exists(path + "-wal");
    const std::string name = journal ? PlainFileName(path) : ImmutableUri(path);
    int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | (journal ? 0 : SQLITE_OPEN_URI),
                             nullptr);
    const Database file(raw);
    if (rc != SQLITE_OK || !file) {
        check = {Verdict::Unreadable, file ? sqlite3_errmsg(file.get()) : sqlite3_errstr(rc)};
        return nullptr;
    }
    sqlite3_extended_result_codes(file.get(), 1);
    sqlite3_busy_timeout(file.get(), kBusyTimeoutMs);
    Defend(file.get());
    check = SettingsFileCheck::Run(file.get());
    if (!check.Usable()) return nullptr;

    raw = nullptr;
    rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database memory(raw);
    if (rc != SQLITE_OK || !memory) {
        check = {Verdict::Unreadable, "no memory for a copy: " + std::string(sqlite3_errstr(rc))};
        return nullptr;
    }
    // The whole file, page by page: the copy holds exactly what the file holds,
    // the tables of other parts of the game included.
    sqlite3_backup* backup = sqlite3_backup_init(memory.get(), "main", file.get(), "main");
    rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(memory.get());
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        check = {Verdict::Unreadable, "cannot copy it: " + std::string(sqlite3_errstr(rc))};
        return nullptr;
    }
    std::unique_ptr<SqliteStore> copy(new SqliteStore(std::move(memory), ""));
    std::string error;
    SettingsFileCheck::Verdict verdict = SettingsFileCheck::Verdict::Unreadable;
    if (!copy->Configure(error, verdict) || !copy->PrepareStatements(error)) {
        check = {Verdict::Unreadable, "cannot use its copy: " + error};
        return nullptr;
    }
    return copy;
}

std::unique_ptr<SqliteStore> SqliteStore::OpenInMemory() {
    std::string error;
    bool busy = false;
    if (std::unique_ptr<SqliteStore> store = Connect("", error, busy)) {
        store->source_ = Source::Memory;
        return store;
    }
    // Only an exhausted memory gets here. A store without a database still answers
    // every call: reads give the fallback, writes log an error.
    Log::Error("Settings store in memory cannot be created (" + error + ")");
    std::unique_ptr<SqliteStore> store(new SqliteStore(nullptr, ""));
    store->source_ = Source::Memory;
    return store;
}

std::unique_ptr<SqliteStore> SqliteStore::InMemoryInstead(const std::string& reason) {
    std::unique_ptr<SqliteStore> store = OpenInMemory();
    store->source_ = Source::Fallback;
    store->fallbackReason_ = reason;
    return store;
}

std::unique_ptr<SqliteStore> SqliteStore::FallBackToMemory(const std::string& path,
                                                           const std::string& reason) {
    Log::Error("Settings store " + path + " cannot be created (" + reason +
               "); keeping settings in memory only");
    return InMemoryInstead("settings store " + path + " cannot be created (" + reason + ")");
}

std::unique_ptr<SqliteStore> SqliteStore::Connect(const std::string& path, std::string& error,
                                                  bool& busy, SettingsFileCheck::Verdict* verdict) {
    const std::string fileName = path.empty() ? ":memory:" : PlainFileName(path);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(fileName.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    if (rc != SQLITE_OK || !db) {
        error = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc);
        return nullptr;
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(std::move(db), path));
    SettingsFileCheck::Verdict found = SettingsFileCheck::Verdict::Unreadable;
    if (!store->Configure(error, found) || !store->PrepareStatements(error)) {
        busy = Busy(store->db_.get());
        if (verdict) *verdict = found;
        return nullptr;
    }
    return store;
}

bool SqliteStore::Configure(std::string& error, SettingsFileCheck::Verdict& verdict) {
    sqlite3* db = db_.get();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    Defend(db);
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = "it can only be read";
        return false;
    }
    // Everything is checked before the first write (the switch to WAL rewrites the
    // header), so a file that is turned away goes aside exactly as it was found.
    const SettingsFileCheck::Result check = SettingsFileCheck::Run(db);
    verdict = check.verdict;
    if (!check.Usable()) {
        error = check.reason;
        return false;
    }
    if (!InMemory()) {
        const std::optional<std::string> journal =
            Patiently(db, [&] { return SqliteStatement::QueryText(db, "PRAGMA journal_mode=WAL", error); });
        if (!journal) return false;
        if (*journal != "wal") {
            error = "cannot switch to the WAL journal, it stays " + *journal;
            return false;
        }
        // NORMAL in WAL: a commit is in the journal, in order, before the call
        // returns, so it survives the game crashing; only a power cut can take back
        // the last few, and never leaves the file damaged. FULL would add a disk
        // flush to every write, and the coin counter writes 50 times a second on
        // the frame thread.
        if (!PatientlyExec(db, "PRAGMA synchronous=NORMAL", error)) return false;
    }
    return check.verdict == SettingsFileCheck::Verdict::Settings || CreateTable(db, error);
}

bool SqliteStore::PrepareStatements(std::string& error) {
    sqlite3* db = db_.get();
    auto prepare = [&](SqliteStatement& slot, const char* sql) {
        std::optional<SqliteStatement> statement = SqliteStatement::Prepare(db, sql, error);
        if (!statement) return false;
        slot = std::move(*statement);
        return true;
    };
    return prepare(find_, "SELECT key, kind, int_value, string_value FROM settings WHERE key = ?1") &&
           prepare(all_, "SELECT key, kind, int_value, string_value FROM settings ORDER BY key") &&
           prepare(put_,
                   "INSERT OR REPLACE INTO settings (key, kind, int_value, string_value) "
                   "VALUES (?1, ?2, ?3, ?4)") &&
           prepare(delete_, "DELETE FROM settings WHERE key = ?1") &&
           prepare(deleteAll_, "DELETE FROM settings") &&
           prepare(rename_, "UPDATE settings SET key = ?2 WHERE key = ?1");
}

bool SqliteStore::HasKey(const std::string& key) const {
    return Find(key).has_value();
}

std::optional<SettingsStore::Kind> SqliteStore::KindOf(const std::string& key) const {
    const std::optional<Entry> entry = Find(key);
    if (!entry) return std::nullopt;
    return entry->kind;
}

int SqliteStore::GetInt(const std::string& key, int fallback) const {
    return EntryReader::Int(Find(key), fallback);
}

std::string SqliteStore::GetString(const std::string& key, const std::string& fallback) const {
    return EntryReader::String(Find(key), fallback);
}

void SqliteStore::SetInt(const std::string& key, int value) {
    std::string error;
    {
        const std::lock_guard lock(mutex_);
        put_.Bind(1, key).Bind(2, kIntKind).Bind(3, static_cast<long long>(value)).BindNull(4);
        error = Execute(put_);
    }
    Report("write " + key, error);
    Committed(error);
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    std::string error;
    {
        const std::lock_guard lock(mutex_);
        put_.Bind(1, key).Bind(2, kStringKind).BindNull(3).Bind(4, value);
        error = Execute(put_);
    }
    Report("write " + key, error);
    Committed(error);
}

void SqliteStore::DeleteKey(const std::string& key) {
    std::string error;
    {
        const std::lock_guard lock(mutex_);
        delete_.Bind(1, key);
        error = Execute(delete_);
    }
    Report("delete " + key, error);
    Committed(error);
}

void SqliteStore::DeleteAll() {
    std::string error;
    {
        const std::lock_guard lock(mutex_);
        error = Execute(deleteAll_);
    }
    Report("delete every entry", error);
    Committed(error);
}

std::vector<SettingsStore::Entry> SqliteStore::Entries() const {
    std::vector<Entry> entries;
    std::vector<std::string> warnings;
    std::string error;
    {
        const std::lock_guard lock(mutex_);
        int rc = SQLITE_ROW;
        while ((rc = all_.Step()) == SQLITE_ROW) {
            std::string warning;
            if (std::optional<Entry> entry = ReadRow(all_, warning)) entries.push_back(std::move(*entry));
            if (!warning.empty()) warnings.push_back(std::move(warning) + "; skipped");
        }
        if (rc != SQLITE_DONE) error = all_.ErrorMessage();
        all_.Reset();
    }
    for (const std::string& warning : warnings) WarnSkipped(warning);
    Report("list the entries", error);
    return entries;
}

bool SqliteStore::Transact(const std::function<bool()>& body) {
    const Outcome outcome = Attempt(body, kBusyTimeoutMs);
    if (outcome != Outcome::Busy) return outcome == Outcome::Committed;
    Report("start a transaction", "the save is busy in another program");
    return false;
}

SettingsStore::Outcome SqliteStore::Attempt(const std::function<bool()>& body, int waitMs) {
    const std::lock_guard lock(mutex_);
    if (!db_) {
        // Without a database every write inside fails and says so.
        body();
        return Outcome::Declined;
    }
    std::string error;
    if (depth_ == 0) sqlite3_busy_timeout(db_.get(), std::max(waitMs, 0));
    const bool begun = Exec(db_.get(), depth_ == 0 ? "BEGIN IMMEDIATE" : "SAVEPOINT nested", error);
    const int code = sqlite3_errcode(db_.get()) & 0xFF;
    if (depth_ == 0) sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    if (!begun) {
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return Outcome::Busy;
        Report("start a transaction", error);
        return Outcome::Declined;
    }
    if (depth_ == 0) errors_ = 0;
    ++depth_;
    const int errorsBefore = errors_;
    bool keep = false;
    try {
        keep = body();
    } catch (...) {
        Finish(false);
        throw;
    }
    return Finish(keep && errors_ == errorsBefore) ? Outcome::Committed : Outcome::Declined;
}

bool SqliteStore::Finish(bool keep) {
    --depth_;
    const bool outer = depth_ == 0;
    std::string error;
    if (keep && Exec(db_.get(), outer ? "COMMIT" : "RELEASE nested", error)) {
        Committed(error);
        return true;
    }
    if (keep) Report("commit a transaction", error);
    std::string ignored;
    Exec(db_.get(), outer ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested", ignored);
    return false;
}

std::optional<SettingsStore::Entry> SqliteStore::Find(const std::string& key) const {
    std::optional<Entry> entry;
    std::string warning;
    std::string error;
    {
        const std::lock_guard lock(mutex_);
        find_.Bind(1, key);
        const int rc = find_.Step();
        bool unreadable = false;
        if (rc == SQLITE_ROW) {
            entry = ReadRow(find_, warning);
            unreadable = !entry && find_.Type(0) == SQLITE_TEXT;
        } else if (rc != SQLITE_DONE) {
            error = find_.ErrorMessage();
        }
        find_.Reset();
        if (unreadable) {
            const std::string aside = KeepAside(key);
            // Under its new key the row is the same unreadable row: warned about once.
            if (!aside.empty()) warnedRows_.insert(aside);
            if (!warning.empty())
                warning = SettingsFileCheck::OneLine(warning + (aside.empty() ? "; skipped" : "; kept aside as " + aside));
        }
    }
    WarnSkipped(warning);
    Report("read " + key, error);
    return entry;
}

std::optional<SettingsStore::Entry> SqliteStore::ReadRow(const SqliteStatement& row,
                                                         std::string& warning) const {
    const bool hasKey = row.Type(0) == SQLITE_TEXT;
    const std::string problem = hasKey ? RowProblem(row) : "it has no text key";
    if (problem.empty()) {
        Entry entry{row.Text(0), row.Int(1) == kIntKind ? Kind::Int : Kind::String, 0, {}};
        if (entry.kind == Kind::Int) {
            entry.intValue = row.Type(2) == SQLITE_FLOAT ? static_cast<long long>(row.Real(2)) : row.Int(2);
        }
        else entry.stringValue = row.Text(3);
        return entry;
    }
    const std::string key = hasKey ? row.Text(0) : std::string();
    if (warnedRows_.insert(key).second) {
        warning = SettingsFileCheck::OneLine("Settings entry " + (hasKey ? key : "without a key") +
                                             " cannot be read (" + problem + ")");
    }
    return std::nullopt;
}

std::string SqliteStore::KeepAside(const std::string& key) const {
    // A read must never wait: when another program holds the lock the row stays
    // where it is, unread, and the next read tries again.
    if (depth_ == 0) sqlite3_busy_timeout(db_.get(), 0);
    std::string kept;
    for (int n = 1; n <= kAsideNames && kept.empty(); ++n) {
        const std::string aside = key + ".unreadable" + (n == 1 ? "" : "-" + std::to_string(n));
        rename_.Bind(1, key).Bind(2, aside);
        const int rc = rename_.Step();
        rename_.Reset();
        if (rc == SQLITE_DONE) kept = aside;
        else if ((rc & 0xFF) != SQLITE_CONSTRAINT) break;
    }
    if (depth_ == 0) sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    return kept;
}

void SqliteStore::WarnSkipped(const std::string& warning) const {
    // Outside the lock, as Report: a log sink may itself read the store.
    if (!warning.empty()) Log::Warning(warning);
}

std::string SqliteStore::Execute(SqliteStatement& statement) {
    const int rc = statement.Step();
    std::string error = rc == SQLITE_DONE ? std::string() : statement.ErrorMessage();
    statement.Reset();
    return error;
}

void SqliteStore::Report(const std::string& what, const std::string& error) const {
    // Called outside the lock, or inside a transaction's on this same thread: a
    // log sink may itself read the store.
    if (error.empty()) return;
    ++errors_;
    Log::Error("Settings store " + Describe() + ": cannot " + what + " (" + error + ")");
}

void SqliteStore::Committed(const std::string& error) const {
    if (error.empty() && depth_ == 0 && committed_ && !InMemory()) committed_();
}

std::string SqliteStore::Describe() const {
    return InMemory() ? "in memory" : path_;
}

} // namespace engine
