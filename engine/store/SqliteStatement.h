#pragma once
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared SQLite statement with its parameters bound by number (?1, ?2 ...).
// Values only ever reach SQL through Bind, never through the statement text.
// Reset() ends the statement's run; a query left unreset would pin a read snapshot
// of the database and hide other connections' writes.
class SqliteStatement {
public:
    // An empty statement, to be assigned a prepared one. Used empty it does nothing:
    // Step() answers SQLITE_MISUSE and the columns read as 0 and "".
    SqliteStatement() = default;
    // nullopt, with SQLite's message in error, when the text does not compile.
    static std::optional<SqliteStatement> Prepare(sqlite3* db, const char* sql, std::string& error);
    // The first column of the first row of a fixed query ("" when it gives no row),
    // nullopt with the reason in error.
    static std::optional<std::string> QueryText(sqlite3* db, const char* sql, std::string& error);

    SqliteStatement& Bind(int index, const std::string& text);
    SqliteStatement& Bind(int index, long long number);
    SqliteStatement& BindNull(int index);

    // SQLite's result code: SQLITE_ROW while rows come, SQLITE_DONE at the end.
    int Step();
    // Steps to the end and resets; true when the statement completed.
    bool Run();
    void Reset();

    long long Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    // SQLite's storage class of the column's value: SQLITE_INTEGER, SQLITE_TEXT,
    // SQLITE_NULL ... (SQLITE_NULL for an empty statement).
    int Type(int column) const;
    // SQLite's latest message for the connection the statement belongs to.
    std::string ErrorMessage() const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Handle = std::unique_ptr<sqlite3_stmt, Finalizer>;
    explicit SqliteStatement(Handle handle);

    Handle handle_;
};

} // namespace engine
