#include "engine/store/SettingsFileCheck.h"

#include <sqlite3.h>

#include <optional>

#include "engine/store/SqliteStatement.h"

namespace engine {

namespace {

using Verdict = SettingsFileCheck::Verdict;
using Result = SettingsFileCheck::Result;

// Damage shows as these codes; everything else (busy, no rights, no memory, an
// I/O error) is about reaching the file, not about what it holds.
Verdict FailureVerdict(sqlite3* db) {
    const int code = sqlite3_errcode(db) & 0xFF;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT ||
                   code == SQLITE_SCHEMA
               ? Verdict::NotSettings
               : Verdict::Unreadable;
}

Result Failed(sqlite3* db, const std::string& error) {
    return {FailureVerdict(db), SettingsFileCheck::OneLine(error)};
}

// The settings table's columns as "name type[ key];" each, "" when there is none.
std::optional<std::string> TableShape(sqlite3* db, std::string& error) {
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
    return shape;
}

Result Look(sqlite3* db) {
    std::string error;
    // The first read fails on garbage bytes as "file is not a database".
    const std::optional<std::string> integrity = SqliteStatement::QueryText(db, "PRAGMA integrity_check(1)", error);
    if (!integrity) return Failed(db, error);
    if (*integrity != "ok") return {Verdict::NotSettings, "integrity check failed: " + SettingsFileCheck::OneLine(*integrity)};

    // Reading the schema table runs nothing; a trigger would run on the first write
    // and a view named settings on the first read, so both are turned away here.
    const std::optional<std::string> active = SqliteStatement::QueryText(
        db, "SELECT count(*) FROM sqlite_schema WHERE type IN ('trigger', 'view')", error);
    if (!active) return Failed(db, error);
    if (*active != "0") return {Verdict::NotSettings, "it holds triggers or views"};

    const std::optional<std::string> shape = TableShape(db, error);
    if (!shape) return Failed(db, error);
    if (shape->empty()) {
        const std::optional<std::string> tables =
            SqliteStatement::QueryText(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'", error);
        if (!tables) return Failed(db, error);
        if (*tables != "0") return {Verdict::NotSettings, "it holds other tables than settings"};
        return {Verdict::Empty, {}};
    }
    if (*shape != "key text key;kind integer;int_value integer;string_value text;") {
        return {Verdict::NotSettings, SettingsFileCheck::OneLine("its settings table has the columns " + *shape)};
    }
    return {Verdict::Settings, {}};
}

} // namespace

Result SettingsFileCheck::Run(sqlite3* db) {
    // One read transaction around every query, so they all see the file at one
    // moment: a second copy of the game making its table meanwhile must not show up
    // half-way, as a schema without the settings columns but with a table.
    // A file that fails the look is not used further: its read transaction is left
    // to closing the connection, so that the caller still finds why (a lock, say)
    // in the connection's last error.
    const bool snapshot = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    const Result result = Look(db);
    if (snapshot && result.Usable()) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
}

std::string SettingsFileCheck::OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

} // namespace engine
