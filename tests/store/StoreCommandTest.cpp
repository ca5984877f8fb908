/*
 * Runs the settings-store command with argument lists and checks exit code, output, error text and
 * the entries left afterwards. Table cases run on a memory store filled by Fill, and Dump reads it
 * back through the dump command itself, so the output format is checked along the way. A second
 * table passes a StoreAccess to see which commands are refused. SQLite files in a scratch folder
 * serve the tests of persistence, file permissions and locking. Exit code 0 means done, 1 a get on
 * a key with no entry, 2 a malformed command and 3 a store that could not serve it.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/StoreCommand.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "store/TempDir.h"

namespace {

using engine::MemoryStore;

// What dump prints after Fill, so the two must change together. Cases extend it by plain
// concatenation, which holds only while the added key sorts outside the two present: A goes in
// front of COIN_KEY, NewDay and _timer behind LevelManager_CurrentLevel.
const std::string kStartDump =
    "COIN_KEY\tstring\t{\"value\":5}\n"
    "LevelManager_CurrentLevel\tint\t3\n";

void Fill(engine::SettingsStore& store) {
    store.SetString("COIN_KEY", R"({"value":5})");
    store.SetInt("LevelManager_CurrentLevel", 3);
}

// Passes no StoreAccess, so it can list the store even after a case that denied reading. Its own
// checks are EXPECTs: a failing dump is reported in the calling test and the text is still
// returned.
std::string Dump(engine::SettingsStore& store) {
    std::ostringstream out, err;
    EXPECT_EQ(RunStoreCommand(store, {"dump"}, out, err), 0);
    EXPECT_EQ(err.str(), "");
    return out.str();
}

// One row of the table. For exit code 0 errHas is not looked at, because err must then be empty.
struct CommandCase {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    // For a failure: a text the one line on err must hold.
    std::string errHas;
    // The whole store afterwards, as dump prints it.
    std::string dumpAfter;
};

class StoreCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(StoreCommand, ExitOutputAndStoreAfter) {
    const CommandCase& c = GetParam();
    MemoryStore store;
    Fill(store);
    std::ostringstream out, err;
    EXPECT_EQ(RunStoreCommand(store, c.args, out, err), c.exitCode);
    EXPECT_EQ(out.str(), c.out);
    if (c.exitCode == 0) {
        EXPECT_EQ(err.str(), "");
    } else {
        const std::string line = err.str();
        // Needed before the next check: on empty text find gives npos and size() - 1 wraps round
        // to the same value, so a missing message would pass as one line.
        ASSERT_FALSE(line.empty());
        // The first line break must also be the last character. "ab\n" gives 2 and 2 and passes,
        // while "a\nb\n" gives 1 and 3 and fails.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "exactly one line: " << line;
        EXPECT_NE(line.find(c.errHas), std::string::npos) << line;
    }
    EXPECT_EQ(Dump(store), c.dumpAfter);
}

// GoogleTest finds this by argument type, so it must stay in the namespace of CommandCase. A
// failure then shows the arguments instead of raw bytes.
void PrintTo(const CommandCase& c, std::ostream* out) { *out << "store " << ::testing::PrintToString(c.args); }

// The arguments, one name part each, with the characters that tell malformed ones apart spelled out.
std::string ArgsName(const std::vector<std::string>& args) {
    // A test name may not be empty, so the case without arguments needs a word of its own.
    if (args.empty()) return "NoArguments";
    std::string name;
    for (const std::string& arg : args) {
        if (!name.empty()) name += "_";
        if (arg.empty()) name += "Empty";
        // GoogleTest wants unique names made of letters, digits and underscores. The arguments
        // set, k, int and " 5" become set_k_int_Space5, and an empty last argument gives
        // set_k_int_Empty. Characters without a word here all become x, so two cases that differ
        // only in those would clash.
        for (const char ch : arg) {
            // The cast matters because isalnum is undefined for a negative char, which a byte
            // above 127 can be.
            if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_') name += ch;
            else if (ch == '-') name += "Minus";
            else if (ch == ' ') name += "Space";
            else if (ch == '.') name += "Dot";
            else if (ch == '\n') name += "Newline";
            else name += 'x';
        }
    }
    return name;
}

std::string PrintArgs(const ::testing::TestParamInfo<CommandCase>& info) { return ArgsName(info.param.args); }

// Searched for as part of the error line, so it need only be the beginning of the usage text.
const std::string kUsage = "usage: brawler [--store PATH] store dump";

// Both 32-bit limits are accepted and one step beyond each is refused. Setting an existing key may
// change its type, and deleting an absent key succeeds, while getting one exits with 1. Line
// breaks inside arguments come back escaped in the message, which keeps it to one line.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreCommand,
    ::testing::Values(
        CommandCase{{"dump"}, 0, kStartDump, "", kStartDump},
        CommandCase{{"get", "COIN_KEY"}, 0, "{\"value\":5}\n", "", kStartDump},
        CommandCase{{"get", "LevelManager_CurrentLevel"}, 0, "3\n", "", kStartDump},
        CommandCase{{"get", "Current_Weapon"}, 1, "", "Current_Weapon", kStartDump},
        CommandCase{{"set", "NewDay", "int", "-2147483648"}, 0, "", "",
                    kStartDump + "NewDay\tint\t-2147483648\n"},
        CommandCase{{"set", "A", "int", "2147483647"}, 0, "", "", "A\tint\t2147483647\n" + kStartDump},
        CommandCase{{"set", "COIN_KEY", "int", "0"}, 0, "", "",
                    "COIN_KEY\tint\t0\nLevelManager_CurrentLevel\tint\t3\n"},
        CommandCase{{"set", "_timer", "string", "Standby now"}, 0, "", "",
                    kStartDump + "_timer\tstring\tStandby now\n"},
        CommandCase{{"set", "_timer", "string", ""}, 0, "", "", kStartDump + "_timer\tstring\t\n"},
        CommandCase{{"delete", "COIN_KEY"}, 0, "", "", "LevelManager_CurrentLevel\tint\t3\n"},
        CommandCase{{"delete", "never-written"}, 0, "", "", kStartDump},
        CommandCase{{"clear"}, 0, "", "", ""},
        // Malformed commands change nothing.
        CommandCase{{}, 2, "", kUsage, kStartDump},
        CommandCase{{"frobnicate"}, 2, "", "unknown command \"frobnicate\"", kStartDump},
        CommandCase{{"DUMP"}, 2, "", kUsage, kStartDump},
        CommandCase{{"dump", "extra"}, 2, "", "dump takes no arguments", kStartDump},
        CommandCase{{"get"}, 2, "", "get takes one KEY", kStartDump},
        CommandCase{{"get", "a", "b"}, 2, "", kUsage, kStartDump},
        CommandCase{{"set", "k", "int"}, 2, "", "set takes KEY", kStartDump},
        CommandCase{{"set", "k", "int", "1", "2"}, 2, "", kUsage, kStartDump},
        CommandCase{{"set", "k", "float", "1.5"}, 2, "", "\"float\"", kStartDump},
        CommandCase{{"set", "k", "int", "abc"}, 2, "", "\"abc\" is not a 32-bit integer", kStartDump},
        CommandCase{{"set", "k", "int", "2147483648"}, 2, "", "not a 32-bit integer", kStartDump},
        CommandCase{{"set", "k", "int", "-2147483649"}, 2, "", "not a 32-bit integer", kStartDump},
        CommandCase{{"set", "k", "int", "12abc"}, 2, "", "not a 32-bit integer", kStartDump},
        CommandCase{{"set", "k", "int", " 5"}, 2, "", "not a 32-bit integer", kStartDump},
        CommandCase{{"set", "k", "int", "1.0"}, 2, "", "not a 32-bit integer", kStartDump},
        CommandCase{{"set", "k", "int", ""}, 2, "", "not a 32-bit integer", kStartDump},
        CommandCase{{"set", "k", "int", "1\n2"}, 2, "", "\"1\\n2\" is not", kStartDump},
        CommandCase{{"get", "two\nlines"}, 1, "", "no entry two\\nlines", kStartDump},
        CommandCase{{"delete"}, 2, "", "delete takes one KEY", kStartDump},
        CommandCase{{"clear", "all"}, 2, "", "clear takes no arguments", kStartDump}),
    PrintArgs);

TEST(StoreCommandDump, EmptyStorePrintsNothing) {
    MemoryStore store;
    EXPECT_EQ(Dump(store), "");
}

// Tabs separate the columns and line breaks the entries, so either one raw inside a key or value
// would make the listing ambiguous. The backslash is doubled for the same reason: a stored
// backslash and n must not look like an escaped line break. Order is by byte value, which puts Z
// before a.
TEST(StoreCommandDump, SortedByKeyWithLineBreakingCharactersEscaped) {
    MemoryStore store;
    store.SetString("b\tkey", "two\nlines");
    store.SetString("a", "back\\slash\r");
    store.SetInt("Z", -7);
    // Text that looks like SQL is ordinary data and has to come back unchanged.
    store.SetString("c", "'); DROP TABLE settings; --");
    EXPECT_EQ(Dump(store),
              "Z\tint\t-7\n"
              "a\tstring\tback\\\\slash\\r\n"
              "b\\tkey\tstring\ttwo\\nlines\n"
              "c\tstring\t'); DROP TABLE settings; --\n");
    // get gives the value as it is stored.
    std::ostringstream out, err;
    EXPECT_EQ(RunStoreCommand(store, {"get", "b\tkey"}, out, err), 0);
    // The line break inside the value is raw here, and get adds the final one.
    EXPECT_EQ(out.str(), "two\nlines\n");
}

// The token's entry is still listed with its key and type; only the value is replaced, and get
// answers with the same placeholder and exit code 0. The player entry shows that the neighbouring
// key is not hidden.
TEST(StoreCommandDump, ASecretTokenIsNeitherDumpedNorGot) {
    MemoryStore store;
    const std::string token(64, 'e');
    store.SetString("GameService_Token", token);
    store.SetString("GameService_Player", "0123456789abcdef");
    EXPECT_EQ(Dump(store), "GameService_Player\tstring\t0123456789abcdef\n"
                           "GameService_Token\tstring\t(secret, not shown)\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunStoreCommand(store, {"get", "GameService_Token"}, out, err), 0);
    EXPECT_EQ(out.str(), "(secret, not shown)\n");
}

TEST(StoreCommandDump, EditsThroughTheFileAreSeenByTheNextRun) {
    store_test::TempDir dir;
    const std::string path = dir.File("settings.db");
    {
        // The inner scope closes this handle before the next one opens, so the values read below
        // must come from the file.
        const auto store = engine::SqliteStore::Open(path);
        std::ostringstream out, err;
        ASSERT_EQ(RunStoreCommand(*store, {"set", "COIN_KEY", "string", R"({"value":99})"}, out, err), 0);
        ASSERT_EQ(RunStoreCommand(*store, {"set", "FreeAdsNumber", "int", "10"}, out, err), 0);
    }
    const auto store = engine::SqliteStore::Open(path);
    EXPECT_EQ(Dump(*store), "COIN_KEY\tstring\t{\"value\":99}\nFreeAdsNumber\tint\t10\n");
}

struct AccessCase {
    StoreAccess access;
    std::vector<std::string> args;
    int exitCode;
    std::string errHas;
};

void PrintTo(const AccessCase& c, std::ostream* out) {
    *out << "store " << ::testing::PrintToString(c.args);
    // Only stores that refuse writing get a suffix; the read flag then tells the two kinds apart.
    if (!c.access.write) *out << (c.access.read ? " on a read-only store" : " on a busy store");
}

class StoreCommandAccess : public ::testing::TestWithParam<AccessCase> {};

TEST_P(StoreCommandAccess, ACommandTheStoreCannotServeFailsWithOneLineAndChangesNothing) {
    const AccessCase& c = GetParam();
    MemoryStore store;
    Fill(store);
    std::ostringstream out, err;
    // The memory store itself could take the write, so a refusal can come only from the access
    // passed in.
    EXPECT_EQ(RunStoreCommand(store, c.args, out, err, c.access), c.exitCode);
    const std::string line = err.str();
    if (c.exitCode == 0) {
        EXPECT_EQ(line, "");
    } else {
        // Empty text would slip through this comparison, but the search for errHas below fails on
        // it, since each failing row names a text.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "exactly one line: " << line;
        EXPECT_NE(line.find(c.errHas), std::string::npos) << line;
    }
    EXPECT_EQ(Dump(store), kStartDump);
}

// The flags are read, then write. The text is the reason, which the command places between its own
// name and "; nothing was changed".
const StoreAccess kReadOnly{true, false, "settings store s.db cannot be written (it can only be read)"};
const StoreAccess kNone{false, false, "settings store s.db is busy in another program (database is locked)"};

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreCommandAccess,
    ::testing::Values(
        AccessCase{kReadOnly, {"dump"}, 0, ""},
        AccessCase{kReadOnly, {"get", "COIN_KEY"}, 0, ""},
        AccessCase{kReadOnly, {"set", "COIN_KEY", "int", "9"}, 3,
                   "store set: settings store s.db cannot be written (it can only be read); nothing was changed"},
        AccessCase{kReadOnly, {"set", "COIN_KEY", "string", "9"}, 3, "cannot be written"},
        AccessCase{kReadOnly, {"delete", "COIN_KEY"}, 3, "store delete: settings store s.db cannot be written"},
        AccessCase{kReadOnly, {"clear"}, 3, "store clear: settings store s.db cannot be written"},
        // A malformed command is malformed whatever the store.
        AccessCase{kReadOnly, {"set", "k", "int", "x"}, 2, "not a 32-bit integer"},
        AccessCase{kNone, {"dump"}, 3, "store dump: settings store s.db is busy in another program"},
        AccessCase{kNone, {"get", "COIN_KEY"}, 3, "store get: settings store s.db is busy"},
        AccessCase{kNone, {"set", "COIN_KEY", "int", "9"}, 3, "nothing was changed"}),
    [](const ::testing::TestParamInfo<AccessCase>& info) {
        // The prefix keeps names unique, since dump appears for both kinds of store: ReadOnly_dump
        // and Busy_dump.
        return std::string(info.param.access.read ? "ReadOnly_" : "Busy_") + ArgsName(info.param.args);
    });

TEST(StoreCommandFile, AReadOnlyFileIsListedAndNeverWritten) {
    store_test::TempDir dir;
    const std::string path = dir.File("settings.db");
    {
        // Filled and closed in its own scope, so no handle from the setup is open when the
        // commands run by path.
        const auto store = engine::SqliteStore::Open(path);
        Fill(*store);
    }
    namespace fs = std::filesystem;
    // Replaces the whole mode, leaving no write permission for anyone.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    const std::string bytes = store_test::ReadBytes(path);
    {
        std::ostringstream out, err;
        EXPECT_EQ(RunStoreCommandAt(path, {"dump"}, out, err), 0);
        EXPECT_EQ(out.str(), kStartDump);
    }
    {
        std::ostringstream out, err;
        EXPECT_EQ(RunStoreCommandAt(path, {"set", "COIN_KEY", "string", R"({"value":1})"}, out, err), 3);
        EXPECT_EQ(err.str(), "store set: settings store " + path +
                                 " cannot be written (it can only be read); nothing was changed\n");
    }
    // Compared inside EXPECT_TRUE so that a failure does not print the whole database.
    EXPECT_TRUE(store_test::ReadBytes(path) == bytes);
    // One directory entry means that neither command left a side file, such as a journal, next to
    // the database.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

// Here the command is allowed to write and the write itself fails, which must still end in exit
// code 3 and one error line rather than a silent success.
TEST(StoreCommandFile, AWriteThatDoesNotLandIsAFailure) {
    store_test::TempDir dir;
    const std::string path = dir.File("settings.db");
    const auto store = engine::SqliteStore::Open(path);
    Fill(*store);
    // Another program holds the file for longer than the store waits.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // An exclusive transaction keeps other connections from writing until it ends, so the delete
    // below cannot get its lock.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine::LogCapture log;
    std::ostringstream out, err;
    // The code is kept and checked later, so that the lock is released first whatever the result.
    const int code = RunStoreCommand(*store, {"delete", "COIN_KEY"}, out, err);
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(code, 3);
    const std::string line = err.str();
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
    EXPECT_NE(line.find("store delete: the change did not reach the settings store (Settings store " + path),
              std::string::npos)
        << line;
    // Read after the lock is gone, so this shows the entry really survived and was not merely out
    // of reach.
    EXPECT_EQ(store->GetString("COIN_KEY"), R"({"value":5})");
}

TEST(StoreCommandDump, ControlCharactersAreEscaped) {
    MemoryStore store;
    // The literal is split after \x07 because a hex escape takes in every hex digit that follows,
    // and the b and e of bell would count. Printed raw, the beginning of this value would clear a
    // terminal; dump writes each control byte as \x and two lower-case digits, so 0x1b becomes
    // \x1b.
    store.SetString("k\x1b", "\x1b[2J\x07" "bell\x7f" "\x01");
    EXPECT_EQ(Dump(store), "k\\x1b\tstring\t\\x1b[2J\\x07bell\\x7f\\x01\n");
}

} // namespace
