/*
 * Runs SqliteStore on real files in temporary folders and checks what survives, what is refused
 * and what is logged. Open can lead to a store on the file, a fresh file after a bad one was moved
 * aside, a copy of a read-only file, or a store in memory only. Tables of small functions and SQL
 * rows prepare the awkward files, and parameterised suites put each of them through the same
 * checks. A LogCapture has to exist before the call whose messages are counted. The last tests
 * count how often the commit hook is called.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "store/TempDir.h"
#include "support/SqliteFile.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using engine::LogCapture;
using engine::LogLevel;
using engine::SqliteStore;
using store_test::TempDir;

using testing_support::ExecOn;
using testing_support::QueryOn;

// Counts lines at the Error level only, so a test can expect 0 here and still allow warnings. Each
// comparison adds 0 or 1.
int Errors(const LogCapture& log) {
    int count = 0;
    for (const auto& line : log.Lines()) count += line.level == LogLevel::Error;
    return count;
}

// Matches a part of the text, because the full messages contain details such as SQLite's reason
// that the tests do not pin down.
bool HasErrorMentioning(const LogCapture& log, const std::string& part) {
    for (const auto& line : log.Lines()) {
        if (line.level == LogLevel::Error && line.text.find(part) != std::string::npos) return true;
    }
    return false;
}

// Finds the files that the store renamed, by the prefix name + ".corrupt-". The order of a
// directory listing is unspecified, so a caller that compares several files must sort them.
std::vector<fs::path> AsideFiles(const TempDir& dir, const std::string& name) {
    std::vector<fs::path> found;
    for (const auto& item : fs::directory_iterator(dir.Path())) {
        const std::string file = item.path().filename().string();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (file.rfind(name + ".corrupt-", 0) == 0) found.push_back(item.path());
    }
    return found;
}

TEST(StoreSqlite, ValuesSurviveClosingAndReopening) {
    TempDir dir;
    const std::string path = dir.File("player/one/settings.db");
    LogCapture log;
    {
        // The inner scope closes this store, so the second Open has to find the values on disk.
        const auto store = SqliteStore::Open(path);
        EXPECT_FALSE(store->InMemory());
        EXPECT_EQ(store->Path(), path);
        store->SetString("COIN_KEY", R"({"value":1200})");
        store->SetInt("LevelManager_CurrentLevel", 17);
        store->SetInt("Weapon_4", 0);
        store->SetString("Current_Weapon", "4");
        // Four keys have been written by now and one is removed again, which leaves the three
        // entries counted after reopening.
        store->DeleteKey("Weapon_4");
    }
    EXPECT_TRUE(fs::is_regular_file(path)) << "Open makes the missing folders";
    const auto store = SqliteStore::Open(path);
    EXPECT_EQ(store->GetString("COIN_KEY"), R"({"value":1200})");
    EXPECT_EQ(store->GetInt("LevelManager_CurrentLevel"), 17);
    EXPECT_EQ(store->GetString("Current_Weapon"), "4");
    EXPECT_FALSE(store->HasKey("Weapon_4"));
    EXPECT_EQ(store->Entries().size(), 3u);
    EXPECT_EQ(Errors(log), 0);
    EXPECT_TRUE(AsideFiles(dir, "settings.db").empty());
}

TEST(StoreSqlite, FileUsesTheWalJournalAndTheDocumentedTable) {
    TempDir dir;
    const std::string path = dir.File("settings.db");
    SqliteStore::Open(path)->SetInt("NewDay", 3);
    // The WAL mode is recorded in the database file itself, which is why a separate connection can
    // see it after the store has closed.
    EXPECT_EQ(QueryOn(path, "PRAGMA journal_mode"), "wal");
    // In SQL, joining text with NULL gives NULL, so the empty string column needs ifnull or the
    // whole line would vanish. The expected text reads as kind 0, value 3, no string.
    EXPECT_EQ(QueryOn(path, "SELECT kind || ',' || int_value || ',' || ifnull(string_value, 'null') "
                            "FROM settings WHERE key = 'NewDay'"),
              "0,3,null");
}

// Two stores are open on one file at the same time. Each read must therefore reach the file, since
// a value remembered by either store would be out of date after the other's write.
TEST(StoreSqlite, WritesAreVisibleToAnotherConnectionAtOnce) {
    TempDir dir;
    const std::string path = dir.File("settings.db");
    const auto game = SqliteStore::Open(path);
    const auto tool = SqliteStore::Open(path);
    game->SetInt("COIN_KEY", 5);
    EXPECT_EQ(tool->GetInt("COIN_KEY"), 5);
    // Replaces an int with a string under the same key, so the kind of the entry changes along
    // with its value.
    tool->SetString("COIN_KEY", "edited");
    EXPECT_EQ(game->GetString("COIN_KEY"), "edited");
    tool->DeleteAll();
    EXPECT_FALSE(game->HasKey("COIN_KEY"));
}

TEST(StoreSqlite, AWiderIntWrittenByAnotherToolReadsAsTheFallback) {
    TempDir dir;
    const std::string path = dir.File("settings.db");
    // Opened and closed only to create the table that the next statement inserts into.
    SqliteStore::Open(path);
    // SQLite integers have 64 bits, so 9999999999 is stored whole although an int ends at
    // 2147483647.
    ExecOn(path, "INSERT INTO settings VALUES ('COIN_KEY', 0, 9999999999, NULL)");
    const auto store = SqliteStore::Open(path);
    LogCapture log;
    EXPECT_EQ(store->GetInt("COIN_KEY", -1), -1);
    EXPECT_TRUE(log.Has("Settings entry COIN_KEY holds 9999999999, outside the int range"));
    ASSERT_EQ(store->Entries().size(), 1u);
    // Entries still reports the full number; only GetInt turns it down.
    EXPECT_EQ(store->Entries()[0].intValue, 9999999999LL);
}

// A file left at the store's path that the store must not use.
struct BadFile {
    const char* name;
    std::function<void(const std::string& path)> make;
};

void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }

// The store closes when the function returns, so the caller may read or alter the finished file
// directly.
void MakeValidStore(const std::string& path, int entries) {
    const auto store = SqliteStore::Open(path);
    for (int i = 0; i < entries; ++i) {
        store->SetString("key " + std::to_string(i), std::string(200, char('a' + i % 26)));
    }
}

// Each maker leaves something different at the path: bytes that are no database, a database with
// the wrong schema, or a proper store that was changed afterwards.
const BadFile kBadFiles[] = {
    {"garbage bytes",
     [](const std::string& path) {
         // The literal is split after \x7f because the following E is a hex digit and would become
         // part of the escape. The s suffix keeps the bytes after the embedded zero, where a plain
         // C string would end.
         const std::string noise = "\x7f" "Egarbage, not a database\0\x01\x02\xff"s;
         store_test::WriteBytes(path, noise + std::string(5000, '\xAB'));
     }},
    {"a header alone",
     [](const std::string& path) { store_test::WriteBytes(path, "SQLite format 3\0"s); }},
    {"other columns",
     [](const std::string& path) {
         // The table has the right name but not the expected columns, so finding a table called
         // settings is not enough.
         ExecOn(path, "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT);"
                      "INSERT INTO settings VALUES ('COIN_KEY', '5')");
     }},
    {"another program's tables",
     [](const std::string& path) { ExecOn(path, "CREATE TABLE scores (name TEXT, points INTEGER)"); }},
    // Kept aside whole, and never run: the bytes kept aside are the bytes found.
    {"a trigger",
     [](const std::string& path) {
         MakeValidStore(path, 1);
         // The trigger would empty the settings table at the first insert, so using this file even
         // for a single write would lose the save.
         ExecOn(path, "CREATE TABLE spent (n INTEGER);"
                      "CREATE TRIGGER drain AFTER INSERT ON settings BEGIN"
                      " INSERT INTO spent VALUES (1); DELETE FROM settings; END");
     }},
    {"a view",
     [](const std::string& path) {
         MakeValidStore(path, 1);
         ExecOn(path, "CREATE VIEW rich AS SELECT key, 99999 FROM settings");
     }},
    {"a view in place of the table",
     [](const std::string& path) {
         // This view has the name and the columns of the real table; only its type in the schema
         // tells them apart.
         ExecOn(path, "CREATE VIEW settings AS SELECT 'COIN_KEY' AS key, 0 AS kind,"
                      " 99999 AS int_value, NULL AS string_value");
     }},
    {"a damaged page",
     [](const std::string& path) {
         MakeValidStore(path, 200);
         std::string bytes = store_test::ReadBytes(path);
         // 200 entries of 200 characters come to about 40000 bytes, well over three pages of 4096,
         // so the loop below has table pages to spoil.
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Page 1 (the header and schema) stays; the table's pages become noise.
         for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = char((i * 37) & 0xFF);
         store_test::WriteBytes(path, bytes);
     }},
};

class StoreCorrupt : public ::testing::TestWithParam<BadFile> {};

// Every bad file must lead to the same result: its bytes kept under another name, the error
// logged, and an empty store working at the old path.
TEST_P(StoreCorrupt, FileIsKeptAsideIntactAndAFreshStoreServes) {
    TempDir dir;
    const std::string path = dir.File("settings.db");
    GetParam().make(path);
    // Read before Open, because afterwards a different file stands at this path.
    const std::string original = store_test::ReadBytes(path);
    ASSERT_FALSE(original.empty());

    LogCapture log;
    const auto store = SqliteStore::Open(path);
    EXPECT_TRUE(HasErrorMentioning(log, "Settings store " + path + " is unusable (")) << GetParam().name;
    EXPECT_TRUE(HasErrorMentioning(log, "moved it aside to " + path + ".corrupt-"));

    const std::vector<fs::path> aside = AsideFiles(dir, "settings.db");
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE, so a failure prints the short message and not thousands of
    // binary bytes.
    EXPECT_TRUE(store_test::ReadBytes(aside[0]) == original) << "the bytes kept aside differ";
    EXPECT_TRUE(HasErrorMentioning(log, aside[0].string()));

    ASSERT_FALSE(store->InMemory());
    EXPECT_TRUE(store->Entries().empty());
    store->SetInt("LevelManager_CurrentLevel", 2);
    EXPECT_EQ(store->GetInt("LevelManager_CurrentLevel"), 2);

    // Drops the errors about the bad file, so the count below covers only the second Open.
    log.Clear();
    EXPECT_EQ(SqliteStore::Open(path)->GetInt("LevelManager_CurrentLevel"), 2);
    EXPECT_EQ(Errors(log), 0) << "the fresh file is a good store";
}

// The names of parameterised tests may hold only letters, digits and underscores, so "a header
// alone" becomes "a_header_alone".
INSTANTIATE_TEST_SUITE_P(BadFiles, StoreCorrupt, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 // The cast matters: isalnum is undefined for a negative char.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

TEST(StoreSqlite, EachBadFileGetsItsOwnAsideName) {
    TempDir dir;
    const std::string path = dir.File("settings.db");
    const std::vector<std::string> contents = {"first bad file", "second bad file", "third bad file"};
    LogCapture log;
    for (const std::string& bytes : contents) {
        // From the second round on, this overwrites the fresh store that the previous Open left at
        // the path.
        store_test::WriteBytes(path, bytes);
        // The returned store is dropped at once, which closes the file before it is overwritten
        // again.
        SqliteStore::Open(path);
    }
    std::vector<std::string> kept;
    for (const fs::path& file : AsideFiles(dir, "settings.db")) kept.push_back(store_test::ReadBytes(file));
    // The three contents are already in alphabetical order, so sorting what was kept is enough to
    // compare the lists.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, contents);
    // One error for each file: the damage and the new name are reported in a single line.
    EXPECT_EQ(Errors(log), 3);
}

TEST(StoreSqlite, FallsBackToMemoryWhenNoFileCanBeMade) {
    TempDir dir;
    // A plain file where a folder would have to be.
    store_test::WriteBytes(dir.File("blocker"), "in the way");
    // The parent of this path is a plain file, so no folder can be made there and no database can
    // be created.
    const std::string path = dir.File("blocker/settings.db");
    LogCapture log;
    const auto store = SqliteStore::Open(path);
    EXPECT_TRUE(store->InMemory());
    EXPECT_TRUE(HasErrorMentioning(log, "Settings store " + path + " cannot be created ("));
    EXPECT_TRUE(HasErrorMentioning(log, "keeping settings in memory only"));
    // The store in memory must still accept and return values, so the game can run without a save
    // file.
    store->SetString("Current_Skins", "3");
    EXPECT_EQ(store->GetString("Current_Skins"), "3");
    EXPECT_EQ(store_test::ReadBytes(dir.File("blocker")), "in the way");
}

TEST(StoreSqlite, AnEmptyPathKeepsSettingsInMemory) {
    LogCapture log;
    const auto store = SqliteStore::Open("");
    EXPECT_TRUE(store->InMemory());
    // An empty path is reported as an error as well, because nothing will be saved.
    EXPECT_EQ(Errors(log), 1);
    store->SetInt("x", 1);
    EXPECT_EQ(store->GetInt("x"), 1);
}

// A folder with the store's name is not handled like a bad file: it is neither renamed nor
// emptied, and the settings stay in memory.
TEST(StoreSqlite, AFolderAtThePathIsLeftAlone) {
    TempDir dir;
    const std::string path = dir.File("settings.db");
    fs::create_directories(path);
    store_test::WriteBytes(path + "/keep.txt", "mine");
    LogCapture log;
    const auto store = SqliteStore::Open(path);
    EXPECT_TRUE(store->InMemory());
    EXPECT_TRUE(HasErrorMentioning(log, path));
    EXPECT_EQ(store_test::ReadBytes(path + "/keep.txt"), "mine");
    store->SetInt("x", 1);
    EXPECT_EQ(store->GetInt("x"), 1);
}

// A busy file may be perfectly good, so it must not be moved aside as a corrupt one would be. The
// session runs in memory and the file stays as it was.
TEST(StoreSqlite, AFileLockedByAnotherProgramIsNotMovedAside) {
    TempDir dir;
    const std::string path = dir.File("settings.db");
    SqliteStore::Open(path)->SetInt("COIN_KEY", 40);
    // In the WAL mode an exclusive transaction still lets others read. The rollback journal mode
    // makes the lock below shut out every other connection.
    ExecOn(path, "PRAGMA journal_mode=DELETE");
    const std::string original = store_test::ReadBytes(path);

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    const auto store = SqliteStore::Open(path);
    // Released before the last check, which opens the same file again and must find the 40 coins.
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    EXPECT_TRUE(store->InMemory());
    EXPECT_TRUE(HasErrorMentioning(log, "Settings store " + path + " is busy in another program ("));
    EXPECT_TRUE(AsideFiles(dir, "settings.db").empty());
    EXPECT_TRUE(store_test::ReadBytes(path) == original);
    EXPECT_EQ(SqliteStore::Open(path)->GetInt("COIN_KEY"), 40);
}

TEST(StoreSqlite, UriLikeNamesAreOrdinaryFiles) {
    TempDir dir;
    const fs::path previous = fs::current_path();
    // The name must begin with "file:" to look like a URI, so it has to be relative, and the
    // working directory moves into the test folder.
    fs::current_path(dir.Path());
    {
        const auto store = SqliteStore::Open("file:odd.db?mode=memory");
        // Read as a URI, the name would ask SQLite for a database in memory and leave no file
        // behind.
        EXPECT_FALSE(store->InMemory());
        store->SetInt("x", 1);
    }
    // The working directory belongs to the whole process, so it is put back before the temporary
    // folder goes away.
    fs::current_path(previous);
    EXPECT_TRUE(fs::is_regular_file(dir.Path() / "file:odd.db?mode=memory"));
}

// Every file name in the folder with its bytes: what a store must leave alone. The
// bytes of a "-shm" file are SQLite's shared scratch index, rebuilt by any reader
// of a journal; only its name counts.
std::map<std::string, std::string> FolderContent(const TempDir& dir) {
    std::map<std::string, std::string> content;
    for (const auto& item : fs::directory_iterator(dir.Path())) {
        const std::string name = item.path().filename().string();
        // The length is tested first, because size() - 4 would wrap around for a shorter name.
        const bool scratch = name.size() > 4 && name.compare(name.size() - 4, 4, "-shm") == 0;
        content[name] = scratch ? std::string() : store_test::ReadBytes(item.path());
    }
    return content;
}

struct ReadOnlyCase {
    const char* name;
    // Leaves a valid store at path holding COIN_KEY {"value":40} and level 3.
    std::function<void(const TempDir& dir, const std::string& path)> make;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* out) { *out << c.name; }

// Writes the two values that every read-only case must offer, and closes the store on return.
void MakeSave(const std::string& path) {
    const auto store = SqliteStore::Open(path);
    store->SetString("COIN_KEY", R"({"value":40})");
    store->SetInt("LevelManager_CurrentLevel", 3);
}

const ReadOnlyCase kReadOnlyCases[] = {
    {"closed cleanly", [](const TempDir&, const std::string& path) { MakeSave(path); }},
    {"with the journal of a run that crashed",
     [](const TempDir& dir, const std::string& path) {
         // The files as a killed game leaves them: the last commits only in the journal.
         const std::string live = dir.File("live/settings.db");
         // Stays open while its files are copied. Closing the last connection would fold the
         // journal into the database and remove it, and there would be no crash to imitate.
         const auto store = SqliteStore::Open(live);
         store->SetString("COIN_KEY", R"({"value":40})");
         store->SetInt("LevelManager_CurrentLevel", 3);
         for (const char* suffix : {"", "-wal", "-shm"}) {
             store_test::WriteBytes(path + suffix, store_test::ReadBytes(live + suffix));
         }
         // Makes sure that the case really tests a journal; if it were empty, this would be the
         // same as a clean close.
         ASSERT_GT(store_test::ReadBytes(path + "-wal").size(), 0u);
         // Removed so that the folder holds only the save itself when its content is recorded.
         fs::remove_all(dir.File("live"));
     }},
    {"kept in the rollback journal mode",
     [](const TempDir&, const std::string& path) {
         MakeSave(path);
         ExecOn(path, "PRAGMA journal_mode=DELETE");
     }},
};

class StoreReadOnly : public ::testing::TestWithParam<ReadOnlyCase> {};

// A valid save that cannot be written is still played: Open reads it, goes on with a copy, and
// must leave the folder exactly as it was.
TEST_P(StoreReadOnly, PlaysOnACopyAndLeavesTheFileAsItIs) {
    TempDir dir;
    const std::string path = dir.File("settings.db");
    GetParam().make(dir, path);
    // Replaces all permissions, which leaves read access only.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Recorded after the maker has finished and before Open, so any difference later on is the
    // store's doing.
    const std::map<std::string, std::string> before = FolderContent(dir);

    LogCapture log;
    {
        const auto store = SqliteStore::Open(path);
        EXPECT_EQ(store->Origin(), SqliteStore::Source::CopyOfFile);
        EXPECT_NE(store->FallbackReason().find("can only be read"), std::string::npos);
        EXPECT_EQ(store->GetString("COIN_KEY"), R"({"value":40})");
        EXPECT_EQ(store->GetInt("LevelManager_CurrentLevel"), 3);
        // The game plays on: its writes land in the copy.
        store->SetString("COIN_KEY", R"({"value":67})");
        store->SetInt("LevelManager_CurrentLevel", 4);
        EXPECT_EQ(store->GetString("COIN_KEY"), R"({"value":67})");
        // Transactions have to work on the copy too, not just single writes.
        EXPECT_TRUE(store->Transact([&] {
            store->SetInt("LevelManager_CurrentLevel", 5);
            return true;
        }));
        EXPECT_EQ(store->Entries().size(), 2u);
    }
    EXPECT_EQ(log.CountPrefix("Settings store " + path + " cannot be written (it can only be read); playing on a copy"), 1);
    EXPECT_EQ(log.Lines().size(), 1u) << "said once, and nothing else went wrong";
    EXPECT_TRUE(FolderContent(dir) == before) << "no byte changed, nothing renamed or added";

    // Writing is allowed again, so the next Open uses the file itself.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    // The file still holds 40; the 67 went into the copy and ended with it.
    EXPECT_EQ(SqliteStore::Open(path)->GetString("COIN_KEY"), R"({"value":40})");
}

INSTANTIATE_TEST_SUITE_P(Saves, StoreReadOnly, ::testing::ValuesIn(kReadOnlyCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

TEST(StoreSqlite, AReadOnlyFileThatIsNotASettingsFileStillGoesAside) {
    TempDir dir;
    const std::string path = dir.File("settings.db");
    store_test::WriteBytes(path, "not a database at all, but long enough to look at");
    // On POSIX systems renaming needs write access to the folder and not to the file, so a
    // read-only file can still be moved aside.
    fs::permissions(path, fs::perms::owner_read);
    LogCapture log;
    const auto store = SqliteStore::Open(path);
    // The store works on a fresh file at the same path and not on a copy, since there was nothing
    // in the old one to copy.
    EXPECT_EQ(store->Origin(), SqliteStore::Source::File);
    EXPECT_EQ(AsideFiles(dir, "settings.db").size(), 1u);
}

// One row another tool wrote that the store cannot read, beside a good one.
struct HostileRow {
    const char* name;
    const char* row;       // VALUES (...) of the hostile row
    const char* key;       // "" for a row without a key
    const char* warning;   // the one warning it gives
};

void PrintTo(const HostileRow& c, std::ostream* out) { *out << c.name << ": " << c.row; }

// Kind 0 needs a whole number in int_value and kind 1 needs text in string_value. SQLite keeps a
// value that does not fit the column's declared type, so 'lots' and 2.5 really arrive in an
// INTEGER column. 1e30 is far beyond the 64-bit limit of about 9.2e18. A line break in a key is
// shown as a space, which keeps the warning on one line.
const HostileRow kHostileRows[] = {
    {"unknown kind", "('COIN_KEY', 7, 1, NULL)", "COIN_KEY",
     "Settings entry COIN_KEY cannot be read (its kind 7 is neither int (0) nor string (1)); kept aside as COIN_KEY.unreadable"},
    {"kind as text", "('COIN_KEY', 'int', 1, NULL)", "COIN_KEY",
     "Settings entry COIN_KEY cannot be read (its kind is not a number); kept aside as COIN_KEY.unreadable"},
    {"int kind holding text", "('LevelManager_CurrentLevel', 0, 'lots', NULL)", "LevelManager_CurrentLevel",
     "Settings entry LevelManager_CurrentLevel cannot be read (its int value is not an integer); kept aside as LevelManager_CurrentLevel.unreadable"},
    {"int kind holding a fraction", "('LevelManager_CurrentLevel', 0, 2.5, NULL)", "LevelManager_CurrentLevel",
     "Settings entry LevelManager_CurrentLevel cannot be read (its int value is not a whole number within the 64-bit range); kept aside as LevelManager_CurrentLevel.unreadable"},
    {"int kind holding a real beyond 64 bits", "('COIN_KEY', 0, 1e30, NULL)", "COIN_KEY",
     "Settings entry COIN_KEY cannot be read (its int value is not a whole number within the 64-bit range); kept aside as COIN_KEY.unreadable"},
    {"int kind holding bytes", "('COIN_KEY', 0, x'0102', NULL)", "COIN_KEY",
     "Settings entry COIN_KEY cannot be read (its int value is not an integer); kept aside as COIN_KEY.unreadable"},
    {"int kind without a value", "('LevelManager_CurrentLevel', 0, NULL, NULL)", "LevelManager_CurrentLevel",
     "Settings entry LevelManager_CurrentLevel cannot be read (its int value is not an integer); kept aside as LevelManager_CurrentLevel.unreadable"},
    {"string kind without a value", "('COIN_KEY', 1, NULL, NULL)", "COIN_KEY",
     "Settings entry COIN_KEY cannot be read (its string value is not text); kept aside as COIN_KEY.unreadable"},
    {"string kind holding bytes", "('COIN_KEY', 1, NULL, x'00ff')", "COIN_KEY",
     "Settings entry COIN_KEY cannot be read (its string value is not text); kept aside as COIN_KEY.unreadable"},
    {"a key with a line break", "('two\nlines', 9, NULL, NULL)", "two\nlines",
     "Settings entry two lines cannot be read (its kind 9 is neither int (0) nor string (1)); kept aside as two lines.unreadable"},
    {"no key", "(NULL, 0, 5, NULL)", "",
     "Settings entry without a key cannot be read (it has no text key); skipped"},
};

class StoreHostileRow : public ::testing::TestWithParam<HostileRow> {};

// A keyed row is moved out of its key's way at its first read, so the write below
// cannot destroy it.
TEST_P(StoreHostileRow, IsSkippedWithOneWarningAndTheRestServes) {
    // SQLite lets a TEXT primary key be NULL, which is how the row without a key gets into the
    // table.
    const HostileRow& c = GetParam();
    TempDir dir;
    const std::string path = dir.File("settings.db");
    // The store's own columns, without its constraints, as another tool may make them.
    ExecOn(path, "CREATE TABLE settings (key TEXT PRIMARY KEY, kind INTEGER, int_value INTEGER,"
                 " string_value TEXT);"
                 "INSERT INTO settings VALUES ('Current_Weapon', 1, NULL, '2');"
                 "INSERT INTO settings VALUES " + std::string(c.row));

    LogCapture log;
    const auto store = SqliteStore::Open(path);
    EXPECT_EQ(store->Origin(), SqliteStore::Source::File);
    // One unreadable row does not condemn the file: nothing is moved aside and the other entries
    // stay available.
    EXPECT_TRUE(AsideFiles(dir, "settings.db").empty());
    EXPECT_EQ(store->GetString("Current_Weapon"), "2");
    // The row without a key has an empty name here, so there is nothing to look up for it.
    if (*c.key) {
        EXPECT_FALSE(store->HasKey(c.key));
        EXPECT_EQ(store->GetInt(c.key, -1), -1);
        EXPECT_EQ(store->GetString(c.key, "fallback"), "fallback");
    }
    const std::vector<SqliteStore::Entry> entries = store->Entries();
    // The row kept aside as .unreadable is not listed, so only the good entry is counted.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "Current_Weapon");
    // The key has been looked up three times and the entries listed once, yet the warning must
    // appear a single time.
    EXPECT_EQ(log.Count(c.warning), 1) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_EQ(log.Lines().size(), 1u);

    if (*c.key) {
        // A write puts a readable row in its place.
        store->SetInt(c.key, 12);
        EXPECT_EQ(store->GetInt(c.key), 12);
        EXPECT_EQ(store->Entries().size(), 2u);
    }
    // Unreadable rows are reported as warnings, so no error may appear, even after the write.
    EXPECT_EQ(Errors(log), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, StoreHostileRow, ::testing::ValuesIn(kHostileRows),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

} // namespace

namespace {

// The commit hook hears of each write that reached the file, once it stands outside
// every transaction: a nested savepoint or a rolled-back transaction says nothing.
TEST(StoreSqlite, TheCommitHookHearsOfEachCommittedWriteOnce) {
    struct Case {
        const char* what;
        std::function<void(SqliteStore&)> act;
        // The number of hook calls expected for the whole action.
        int commits;
    };
    const Case cases[] = {
        {"a single write", [](SqliteStore& s) { s.SetInt("coins", 3); }, 1},
        {"a string, a delete and a clear", [](SqliteStore& s) {
             s.SetString("name", "x");
             s.DeleteKey("name");
             // The table is already empty here, and clearing it still counts as a commit, hence
             // three calls in this case.
             s.DeleteAll();
         }, 3},
        {"a transaction of two writes", [](SqliteStore& s) {
             // Both writes share one commit, so the hook is called once and not twice.
             s.Transact([&] {
                 s.SetInt("coins", 1);
                 s.SetInt("level", 2);
                 return true;
             });
         }, 1},
        {"a nested transaction", [](SqliteStore& s) {
             s.Transact([&] {
                 // The end of the inner transaction commits nothing by itself; only the outer one
                 // reaches the file.
                 s.Transact([&] {
                     s.SetInt("coins", 1);
                     return true;
                 });
                 return true;
             });
         }, 1},
        {"a transaction given up", [](SqliteStore& s) {
             s.Transact([&] {
                 s.SetInt("coins", 1);
                 // Returning false rolls the write back, so there is nothing to announce.
                 return false;
             });
         }, 0},
    };
    for (const Case& c : cases) {
        // Every case gets a new file, so no case depends on what another one wrote.
        TempDir dir;
        auto store = SqliteStore::Open(dir.File("settings.db"));
        int commits = 0;
        // Set after Open, so creating the table is not counted.
        store->OnCommitted([&] { ++commits; });
        c.act(*store);
        EXPECT_EQ(commits, c.commits) << c.what;
    }
}

// A store without a file accepts the same hook but does not call it for a write, because nothing
// has reached a disk.
TEST(StoreSqlite, AStoreInMemoryHasNothingToCopyOnCommit) {
    auto store = SqliteStore::OpenInMemory();
    int commits = 0;
    store->OnCommitted([&] { ++commits; });
    store->SetInt("coins", 3);
    EXPECT_EQ(commits, 0);
}

} // namespace
