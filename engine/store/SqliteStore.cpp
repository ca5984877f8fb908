#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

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

constexpr const char* kCreateTable =
    "CREATE TABLE settings ("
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

// The first column of the first row of a fixed query, nullopt on error.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, std::string& error) {
    std::optional<SqliteStatement> statement = SqliteStatement::Prepare(db, sql, error);
    if (!statement) return std::nullopt;
    const int rc = statement->Step();
    if (rc == SQLITE_DONE) return std::string();
    if (rc != SQLITE_ROW) {
        error = statement->ErrorMessage();
        return std::nullopt;
    }
    return statement->Text(0);
}

std::optional<SettingsStore::Entry> RowEntry(const SqliteStatement& row) {
    SettingsStore::Entry entry{row.Text(0), SettingsStore::Kind::Int, 0, {}};
    const long long kind = row.Int(1);
    if (kind == kIntKind) {
        entry.intValue = row.Int(2);
    } else if (kind == kStringKind) {
        entry.kind = SettingsStore::Kind::String;
        entry.stringValue = row.Text(3);
    } else {
        return std::nullopt;
    }
    return entry;
}

// Log lines are one line each; SQLite's reports can run over several.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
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

    std::string error;
    bool busy = false;
    if (std::unique_ptr<SqliteStore> store = Connect(path, error, busy)) return store;
    if (!Exists(path)) return FallBackToMemory(path, error);
    if (busy) {
        // Locked by another program for longer than we wait: in use, not damaged.
        Log::Error("Settings store " + path + " is busy in another program (" + error +
                   "); keeping settings in memory only");
        return OpenInMemory();
    }

    std::string moveError;
    const std::optional<std::string> aside = AsideFile::Move(path, moveError);
    if (!aside) {
        Log::Error("Settings store " + path + " is unusable (" + error +
                   ") and cannot be moved aside (" + moveError +
                   "); keeping settings in memory only");
        return OpenInMemory();
    }
    Log::Error("Settings store " + path + " is unusable (" + error + "); moved it aside to " +
               *aside + " and started a fresh store");
    if (std::unique_ptr<SqliteStore> store = Connect(path, error, busy)) return store;
    return FallBackToMemory(path, error);
}

std::unique_ptr<SqliteStore> SqliteStore::OpenInMemory() {
    std::string error;
    bool busy = false;
    if (std::unique_ptr<SqliteStore> store = Connect("", error, busy)) return store;
    // Only an exhausted memory gets here. A store without a database still answers
    // every call: reads give the fallback, writes log an error.
    Log::Error("Settings store in memory cannot be created (" + error + ")");
    return std::unique_ptr<SqliteStore>(new SqliteStore(nullptr, ""));
}

std::unique_ptr<SqliteStore> SqliteStore::FallBackToMemory(const std::string& path,
                                                           const std::string& reason) {
    Log::Error("Settings store " + path + " cannot be created (" + reason +
               "); keeping settings in memory only");
    return OpenInMemory();
}

std::unique_ptr<SqliteStore> SqliteStore::Connect(const std::string& path, std::string& error,
                                                  bool& busy) {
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
    if (!store->Configure(error) || !store->PrepareStatements(error)) {
        const int code = sqlite3_errcode(store->db_.get());
        busy = code == SQLITE_BUSY || code == SQLITE_LOCKED;
        return nullptr;
    }
    return store;
}

bool SqliteStore::Configure(std::string& error) {
    sqlite3* db = db_.get();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = "it can only be read";
        return false;
    }
    // Everything is checked before the first write (the switch to WAL rewrites the
    // header), so a file that is turned away goes aside exactly as it was found.
    // The first read fails on garbage bytes as "file is not a database".
    const std::optional<std::string> integrity = QueryText(db, "PRAGMA integrity_check(1)", error);
    if (!integrity) return false;
    if (*integrity != "ok") {
        error = "integrity check failed: " + OneLine(*integrity);
        return false;
    }
    const std::optional<bool> hasTable = CheckSchema(error);
    if (!hasTable) return false;
    if (!InMemory()) {
        const std::optional<std::string> journal = QueryText(db, "PRAGMA journal_mode=WAL", error);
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
        if (!Exec(db, "PRAGMA synchronous=NORMAL", error)) return false;
    }
    return *hasTable || Exec(db, kCreateTable, error);
}

std::optional<bool> SqliteStore::CheckSchema(std::string& error) const {
    sqlite3* db = db_.get();
    std::optional<SqliteStatement> columns = SqliteStatement::Prepare(
        db, "SELECT name, lower(type), pk FROM pragma_table_info('settings') ORDER BY cid", error);
    if (!columns) return std::nullopt;
    std::string shape;
    int rc = SQLITE_ROW;
    while ((rc = columns->Step()) == SQLITE_ROW) {
        shape += columns->Text(0) + " " + columns->Text(1) + (columns->Int(2) ? " key" : "") + ";";
    }
    if (rc != SQLITE_DONE) {
        error = columns->ErrorMessage();
        return std::nullopt;
    }

    if (shape.empty()) {
        const std::optional<std::string> tables =
            QueryText(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'", error);
        if (!tables) return std::nullopt;
        if (*tables != "0") {
            error = "it holds other tables than settings";
            return std::nullopt;
        }
        return false;
    }
    if (shape != "key text key;kind integer;int_value integer;string_value text;") {
        error = "its settings table has the columns " + shape;
        return std::nullopt;
    }
    const std::optional<std::string> strays = QueryText(
        db, "SELECT count(*) FROM settings WHERE key IS NULL OR kind IS NULL OR kind NOT IN (0, 1)",
        error);
    if (!strays) return std::nullopt;
    if (*strays != "0") {
        error = "entries without a key or of unknown kind: " + *strays;
        return std::nullopt;
    }
    return true;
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
           prepare(deleteAll_, "DELETE FROM settings");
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
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    std::string error;
    {
        const std::lock_guard lock(mutex_);
        put_.Bind(1, key).Bind(2, kStringKind).BindNull(3).Bind(4, value);
        error = Execute(put_);
    }
    Report("write " + key, error);
}

void SqliteStore::DeleteKey(const std::string& key) {
    std::string error;
    {
        const std::lock_guard lock(mutex_);
        delete_.Bind(1, key);
        error = Execute(delete_);
    }
    Report("delete " + key, error);
}

void SqliteStore::DeleteAll() {
    std::string error;
    {
        const std::lock_guard lock(mutex_);
        error = Execute(deleteAll_);
    }
    Report("delete every entry", error);
}

std::vector<SettingsStore::Entry> SqliteStore::Entries() const {
    std::vector<Entry> entries;
    std::string error;
    {
        const std::lock_guard lock(mutex_);
        int rc = SQLITE_ROW;
        while ((rc = all_.Step()) == SQLITE_ROW) {
            if (std::optional<Entry> entry = RowEntry(all_)) entries.push_back(std::move(*entry));
        }
        if (rc != SQLITE_DONE) error = all_.ErrorMessage();
        all_.Reset();
    }
    Report("list the entries", error);
    return entries;
}

bool SqliteStore::Transact(const std::function<bool()>& body) {
    const std::lock_guard lock(mutex_);
    if (!db_) {
        // Without a database every write inside fails and says so.
        body();
        return false;
    }
    std::string error;
    if (!Exec(db_.get(), depth_ == 0 ? "BEGIN IMMEDIATE" : "SAVEPOINT nested", error)) {
        Report("start a transaction", error);
        return false;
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
    return Finish(keep && errors_ == errorsBefore);
}

bool SqliteStore::Finish(bool keep) {
    --depth_;
    const bool outer = depth_ == 0;
    std::string error;
    if (keep && Exec(db_.get(), outer ? "COMMIT" : "RELEASE nested", error)) return true;
    if (keep) Report("commit a transaction", error);
    std::string ignored;
    Exec(db_.get(), outer ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested", ignored);
    return false;
}

std::optional<SettingsStore::Entry> SqliteStore::Find(const std::string& key) const {
    std::optional<Entry> entry;
    std::string error;
    {
        const std::lock_guard lock(mutex_);
        find_.Bind(1, key);
        const int rc = find_.Step();
        if (rc == SQLITE_ROW) {
            entry = RowEntry(find_);
        } else if (rc != SQLITE_DONE) {
            error = find_.ErrorMessage();
        }
        find_.Reset();
    }
    Report("read " + key, error);
    return entry;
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

std::string SqliteStore::Describe() const {
    return InMemory() ? "in memory" : path_;
}

} // namespace engine
