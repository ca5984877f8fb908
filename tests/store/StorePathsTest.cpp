/*
 * Checks where the default settings file goes, by steering the environment variables that decide
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
    // The call itself must have created both folder levels, since TempDir makes only the top one.
    EXPECT_TRUE(std::filesystem::is_directory(expected.parent_path()));
}

// Both variables are overridden, as either could lead to a data folder. The fallback must log
// exactly one line, a warning.
TEST(StorePaths, NoDataFolderFallsBackToTheWorkingFolder) {
    const store_test::ScopedEnv data("XDG_DATA_HOME", nullptr);
    const store_test::ScopedEnv home("HOME", nullptr);
    engine::LogCapture log;
    EXPECT_EQ(engine::DefaultStorePath(), "./brawler-settings.db");
    EXPECT_EQ(log.CountPrefix("No per-user data folder ("), 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
}

} // namespace
