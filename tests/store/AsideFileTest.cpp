/*
 * Checks the naming and the moving of files set aside: the shape of the stamp, the search for a
 * name nothing occupies, and the move of a database together with its "-wal" and "-shm" files. The
 * naming cases pass the fixed stamp "S" so that whole names can be compared; the move goes through
 * a real stamp, so just the front of its name is checked.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/AsideFile.h"
#include "store/TempDir.h"

namespace {

using engine::AsideFile;
using store_test::ReadBytes;
using store_test::TempDir;
using store_test::WriteBytes;

TEST(StoreAside, StampIsDateDashTime) {
    const std::string stamp = AsideFile::Stamp();
    ASSERT_EQ(stamp.size(), 15u);
    EXPECT_EQ(stamp[8], '-');
    for (std::size_t i = 0; i < stamp.size(); ++i) {
        if (i == 8) continue;
        // isdigit is undefined for a negative char, hence the cast.
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(stamp[i]))) << stamp;
    }
}

struct NameCase {
    const char* name;
    std::vector<std::string> taken;  // suffixes after "<path>.corrupt-S"
    // Suffix after the same "<path>.corrupt-S"; empty means the plain name is free.
    std::string expected;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class StoreAsideNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(StoreAsideNames, FirstFreeNameIsChosen) {
    TempDir dir;
    const std::string path = dir.File("settings.db");
    for (const std::string& suffix : GetParam().taken) WriteBytes(path + ".corrupt-S" + suffix, "old");
    EXPECT_EQ(AsideFile::FreeName(path, "S"), path + ".corrupt-S" + GetParam().expected);
}

// Numbering starts at 2 and the lowest free number wins. In the last case no main file exists, yet
// "-wal" blocks the plain name and "-2-shm" blocks "-2", which leaves "-3".
INSTANTIATE_TEST_SUITE_P(Cases, StoreAsideNames,
                         ::testing::Values(NameCase{"nothing_taken", {}, ""},
                                           NameCase{"plain_taken", {""}, "-2"},
                                           NameCase{"two_taken", {"", "-2"}, "-3"},
                                           NameCase{"gap_is_used", {"", "-3"}, "-2"},
                                           NameCase{"side_file_blocks", {"-wal", "-2-shm"}, "-3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreAside, MoveTakesTheSideFilesAlongAndKeepsTheBytes) {
    TempDir dir;
    const std::string path = dir.File("settings.db");
    WriteBytes(path, "main bytes");
    WriteBytes(path + "-wal", "journal bytes");
    WriteBytes(path + "-shm", "shared bytes");
    std::string error;
    const std::optional<std::string> aside = AsideFile::Move(path, error);
    ASSERT_TRUE(aside) << error;
    // rfind from position 0 can match only at the front, so this is a prefix test.
    EXPECT_EQ(aside->rfind(path + ".corrupt-", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(path + "-shm"));
    EXPECT_EQ(ReadBytes(*aside), "main bytes");
    EXPECT_EQ(ReadBytes(*aside + "-wal"), "journal bytes");
    EXPECT_EQ(ReadBytes(*aside + "-shm"), "shared bytes");
}

TEST(StoreAside, MoveOfAMissingFileFailsWithAReason) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(AsideFile::Move(dir.File("absent.db"), error));
    EXPECT_FALSE(error.empty());
}

} // namespace
