#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/StoreCommand.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "store/TempDir.h"

namespace {

using engine::MemoryStore;

const std::string kStartDump =
    "COIN_KEY\tstring\t{\"value\":5}\n"
    "LevelManager_CurrentLevel\tint\t3\n";

void Fill(engine::SettingsStore& store) {
    store.SetString("COIN_KEY", R"({"value":5})");
    store.SetInt("LevelManager_CurrentLevel", 3);
}

std::string Dump(engine::SettingsStore& store) {
    std::ostringstream out, err;
    EXPECT_EQ(RunStoreCommand(store, {"dump"}, out, err), 0);
    EXPECT_EQ(err.str(), "");
    return out.str();
}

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
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "exactly one line: " << line;
        EXPECT_NE(line.find(c.errHas), std::string::npos) << line;
    }
    EXPECT_EQ(Dump(store), c.dumpAfter);
}

std::string PrintArgs(const ::testing::TestParamInfo<CommandCase>& info) {
    std::string name = std::to_string(info.index);
    for (const std::string& arg : info.param.args) {
        name += "_";
        for (const char ch : arg) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : 'x';
    }
    return name;
}

const std::string kUsage = "usage: brawler [--store PATH] store dump";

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

TEST(StoreCommandDump, SortedByKeyWithLineBreakingCharactersEscaped) {
    MemoryStore store;
    store.SetString("b\tkey", "two\nlines");
    store.SetString("a", "back\\slash\r");
    store.SetInt("Z", -7);
    store.SetString("c", "'); DROP TABLE settings; --");
    EXPECT_EQ(Dump(store),
              "Z\tint\t-7\n"
              "a\tstring\tback\\\\slash\\r\n"
              "b\\tkey\tstring\ttwo\\nlines\n"
              "c\tstring\t'); DROP TABLE settings; --\n");
    // get gives the value as it is stored.
    std::ostringstream out, err;
    EXPECT_EQ(RunStoreCommand(store, {"get", "b\tkey"}, out, err), 0);
    EXPECT_EQ(out.str(), "two\nlines\n");
}

TEST(StoreCommandDump, EditsThroughTheFileAreSeenByTheNextRun) {
    store_test::TempDir dir;
    const std::string path = dir.File("settings.db");
    {
        const auto store = engine::SqliteStore::Open(path);
        std::ostringstream out, err;
        ASSERT_EQ(RunStoreCommand(*store, {"set", "COIN_KEY", "string", R"({"value":99})"}, out, err), 0);
        ASSERT_EQ(RunStoreCommand(*store, {"set", "FreeAdsNumber", "int", "10"}, out, err), 0);
    }
    const auto store = engine::SqliteStore::Open(path);
    EXPECT_EQ(Dump(*store), "COIN_KEY\tstring\t{\"value\":99}\nFreeAdsNumber\tint\t10\n");
}

} // namespace
