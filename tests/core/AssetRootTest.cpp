#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Process.h"
#include "engine/core/Resources.h"

namespace {

namespace fs = std::filesystem;

// Back to the folder the test started in, whatever the test did.
class WorkingFolder {
public:
    WorkingFolder() : saved_(fs::current_path()) {}
    ~WorkingFolder() {
        std::error_code ignored;
        fs::current_path(saved_, ignored);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    fs::path saved_;
};

// A program of this build started from a folder that has no assets (as a desktop
// launcher starts it, from /) still finds the assets of the source it was built
// from, wherever the build folder is.
TEST(AssetRoot, ABuildFindsItsSourcesAssetsFromAnyWorkingFolder) {
    const WorkingFolder back;
    fs::current_path("/");
    engine::Process::Restart(); // the root is looked for afresh, as at a start
    ASSERT_TRUE(engine::Resources::RootFound());
    EXPECT_EQ(engine::Resources::Root(), fs::canonical(BRAWLER_SOURCE_ASSETS));
    EXPECT_TRUE(engine::Resources::Exists("Waves/Wave01"));
}

} // namespace
