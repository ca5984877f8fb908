/*
 * Checks where the default settings file is placed and what happens when no folder can be had for
 * it. Each test points XDG_DATA_HOME, and HOME where it matters, at a scratch folder or unsets
 * them before asking for the path. Asking also creates the folders, so the tests look at the disk
 * as well as at the returned string. In the two fallback tests the log is captured too, since the
 * warning there carries the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/store/StorePaths.h"
#include "store/ScopedEnv.h"
#include "store/TempDir.h"

namespace {

TEST(StorePaths, DefaultPathIsInThePerUserDataFolder) {
    store_test::TempDir dir;
    const store_test::ScopedEnv data("XDG_DATA_HOME", dir.Path().c_str());
    const std::filesystem::path expected = dir.Path() / "Tarnwick" / "Brawler" / "settings.db";
    EXPECT_EQ(engine::DefaultStorePath(), expected.string());
    EXPECT_TRUE(std::filesystem::is_directory(expected.parent_path()));
}

// The folder is found and made as SDL_GetPrefPath makes it on Linux, so saves stay
// where earlier versions put them: each missing part made for the player alone.
TEST(StorePaths, TheDataFolderIsFoundAsSdlFindsIt) {
    struct Case {
        const char* name;
        const char* data; // XDG_DATA_HOME below the scratch folder, or unset
        const char* home; // HOME below the scratch folder, or unset
        const char* expected;
    };
    // The first two rows set both variables and show that XDG_DATA_HOME wins. With HOME alone,
    // .local/share is put in between.
    for (const Case& c : {Case{"data folder", "data", "home", "data/Tarnwick/Brawler/settings.db"},
                          Case{"data folder ending in a slash", "data/", "home", "data/Tarnwick/Brawler/settings.db"},
                          Case{"home only", nullptr, "home", "home/.local/share/Tarnwick/Brawler/settings.db"},
                          Case{"home ending in a slash", nullptr, "home/", "home/.local/share/Tarnwick/Brawler/settings.db"}}) {
        SCOPED_TRACE(c.name);
        // A new folder for each row, so the parts below it have to be made again and their mode is
        // tested each time.
        store_test::TempDir dir;
        const std::string root = dir.Path().string() + "/";
        const store_test::ScopedEnv data("XDG_DATA_HOME", c.data ? (root + c.data).c_str() : nullptr);
        const store_test::ScopedEnv home("HOME", c.home ? (root + c.home).c_str() : nullptr);
        const std::string path = engine::DefaultStorePath();
        // Normalising folds a doubled slash, so a result with data//Tarnwick still equals
        // data/Tarnwick.
        EXPECT_EQ(std::filesystem::path(path).lexically_normal(), std::filesystem::path(root + c.expected));
        struct stat made {};
        ASSERT_EQ(stat(std::filesystem::path(path).parent_path().c_str(), &made), 0);
        // The mask drops the file-type bits; only the innermost folder is examined.
        EXPECT_EQ(made.st_mode & 0777, 0700u);
    }
}

TEST(StorePaths, AFolderThatCannotBeMadeFallsBackToTheWorkingFolder) {
    store_test::TempDir dir;
    // A plain file stands where the data folder should be, so making Tarnwick below it must fail.
    std::ofstream(dir.Path() / "file") << "not a folder";
    const store_test::ScopedEnv data("XDG_DATA_HOME", (dir.Path() / "file").c_str());
    engine::LogCapture log;
    EXPECT_EQ(engine::DefaultStorePath(), "./brawler-settings.db");
    EXPECT_EQ(log.CountPrefix("No per-user data folder (Couldn't create directory '" + (dir.Path() / "file").string() +
                              "/Tarnwick'"),
              1);
}

TEST(StorePaths, NoDataFolderFallsBackToTheWorkingFolder) {
    const store_test::ScopedEnv data("XDG_DATA_HOME", nullptr);
    const store_test::ScopedEnv home("HOME", nullptr);
    engine::LogCapture log;
    EXPECT_EQ(engine::DefaultStorePath(), "./brawler-settings.db");
    EXPECT_EQ(log.CountPrefix("No per-user data folder ("), 1);
    // One warning and nothing else: the fallback is reported once.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
}

} // namespace
