/*
 * Compiles SQL text into an owned sqlite3_stmt, binds values to it, steps it and reads columns of
 * the row it stands on. A caller prepares once, then repeats bind, step, read and reset. Columns
 * have to be read before Reset, which gives up the row and the bindings.
 */
#include "engine/store/SqliteStatement.h"

#include <sqlite3.h>

namespace engine {

std::optional<SqliteStatement> SqliteStatement::Prepare(sqlite3* db, const char* sql,
                                                        std::string& error) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    // Owned before the result is checked, so each return path either finalizes the statement or
    // hands it on.
    Handle handle(raw);
    if (rc != SQLITE_OK || !handle) {
        error = sqlite3_errmsg(db);
        return std::nullopt;
    }
    return SqliteStatement(std::move(handle));
}

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(Handle handle) : handle_(std::move(handle)) {}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so text may be destroyed before Step runs.
SqliteStatement& SqliteStatement::Bind(int index, const std::string& text) {
    if (!handle_) return *this;
    // Explicit length: keys and values may hold any bytes, NUL included.
    sqlite3_bind_text64(handle_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, long long number) {
    if (!handle_) return *this;
    sqlite3_bind_int64(handle_.get(), index, number);
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    if (!handle_) return *this;
    sqlite3_bind_null(handle_.get(), index);
    return *this;
}

int SqliteStatement::Step() {
    return handle_ ? sqlite3_step(handle_.get()) : SQLITE_MISUSE;
}

bool SqliteStatement::Run() {
    int rc = Step();
    while (rc == SQLITE_ROW) rc = Step();
    Reset();
    return rc == SQLITE_DONE;
}

void SqliteStatement::Reset() {
    if (!handle_) return;
    sqlite3_reset(handle_.get());
    // sqlite3_reset keeps the bindings; once cleared, a parameter left unbound in the next run is
    // NULL, not the last run's value.
    sqlite3_clear_bindings(handle_.get());
}

long long SqliteStatement::Int(int column) const {
    return handle_ ? sqlite3_column_int64(handle_.get(), column) : 0;
}

double SqliteStatement::Real(int column) const {
    return handle_ ? sqlite3_column_double(handle_.get(), column) : 0.0;
}

std::string SqliteStatement::Text(int column) const {
    if (!handle_) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_.get(), column));
    // Asked after sqlite3_column_text, which may convert the value and change its length. The
    // count keeps text after a NUL byte: "a\0b" comes back as 3 bytes.
    const int bytes = sqlite3_column_bytes(handle_.get(), column);
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(bytes));
}

int SqliteStatement::Type(int column) const {
    return handle_ ? sqlite3_column_type(handle_.get(), column) : SQLITE_NULL;
}

std::string SqliteStatement::ErrorMessage() const {
    if (!handle_) return "no statement";
    return sqlite3_errmsg(sqlite3_db_handle(handle_.get()));
}

std::optional<std::string> SqliteStatement::QueryText(sqlite3* db, const char* sql, std::string& error) {
    std::optional<SqliteStatement> statement = Prepare(db, sql, error);
    if (!statement) return std::nullopt;
    const int rc = statement->Step();
    if (rc == SQLITE_DONE) return std::string();
    if (rc != SQLITE_ROW) {
        error = statement->ErrorMessage();
        return std::nullopt;
    }
    // Text copies the value out before the statement is finalized on return; an SQL NULL also
    // gives "".
    return statement->Text(0);
}

} // namespace engine
