#pragma once
#include <string>

struct sqlite3;

namespace engine {

// What a look at an open SQLite file finds, before the store reads an entry or
// writes a byte: a settings file (with its table, or a fresh empty database), a
// file that is not one, or nothing, because the file could not be read at all.
// Only a file that is not a settings file may be moved aside; one that could not
// be read is left as it is. A file with triggers or views is not a settings file:
// the store never runs anything a file brings with it.
class SettingsFileCheck {
public:
    enum class Verdict {
        Settings,      // the settings table is there, in the shape the store writes
        Empty,         // an empty database: the store makes its table
        NotSettings,   // garbage, damaged pages, or another program's schema
        Unreadable,    // locked, out of memory, no rights: says nothing of the content
    };
    struct Result {
        Verdict verdict;
        // Why, when not Settings or Empty; one line.
        std::string reason;
        bool Usable() const { return verdict == Verdict::Settings || verdict == Verdict::Empty; }
    };

    // Runs SQLite's integrity check and compares the schema with the store's, all
    // in one read transaction. When the file is not usable the transaction is left
    // open, so that the connection's last error says why; such a connection is closed.
    static Result Run(sqlite3* db);
    // Log lines are one line each; SQLite's reports can run over several.
    static std::string OneLine(std::string text);
};

} // namespace engine
