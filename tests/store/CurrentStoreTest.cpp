/*
 * Checks the settings store shared by the whole process: what Current() serves when nothing is
 * installed, what a reference kept from it sees after an Install, and that writes through it reach
 * a SQLite file. The fixture installs nullptr before and after each test, so no test sees
 * another's entries.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/store/MemoryStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/SqliteStore.h"
#include "store/TempDir.h"

namespace {

using engine::SettingsStore;

// Leaves the process-wide store as a fresh in-memory one whatever a test installed.
class StoreCurrent : public ::testing::Test {
protected:
    void SetUp() override { SettingsStore::Install(nullptr); }
    void TearDown() override { SettingsStore::Install(nullptr); }
};

TEST_F(StoreCurrent, AnInMemoryStoreServesUntilOneIsInstalled) {
    SettingsStore& store = SettingsStore::Current();
    store.SetInt("COIN_KEY", 3);
    EXPECT_EQ(SettingsStore::Current().GetInt("COIN_KEY"), 3);
    EXPECT_EQ(&SettingsStore::Current(), &store);
}

TEST_F(StoreCurrent, AKeptReferenceFollowsEachInstall) {
    SettingsStore& current = SettingsStore::Current();
    // This entry goes to the default store, so it must vanish from view once another store is
    // installed.
    current.SetInt("before", 1);

    auto installed = std::make_unique<engine::MemoryStore>();
    installed->SetString("Current_Weapon", "2");
    SettingsStore::Install(std::move(installed));
    EXPECT_EQ(current.GetString("Current_Weapon"), "2");
    EXPECT_FALSE(current.HasKey("before"));

    SettingsStore::Install(nullptr);
    EXPECT_TRUE(current.Entries().empty()) << "nullptr installs a fresh in-memory store";
}

TEST_F(StoreCurrent, WritesReachTheInstalledFile) {
    store_test::TempDir dir;
    const std::string path = dir.File("settings.db");
    SettingsStore::Install(engine::SqliteStore::Open(path));
    SettingsStore::Current().SetInt("LevelManager_ChoiceLevel", 8);
    SettingsStore::Current().SetString("_timer", "Standby");
    EXPECT_EQ(SettingsStore::Current().KindOf("_timer"), SettingsStore::Kind::String);
    // A second store on the same file while the first is still installed: it can see the values
    // only if each write went to the file at once.
    const auto reader = engine::SqliteStore::Open(path);
    EXPECT_EQ(reader->GetInt("LevelManager_ChoiceLevel"), 8);
    EXPECT_EQ(reader->GetString("_timer"), "Standby");
    SettingsStore::Current().DeleteKey("_timer");
    EXPECT_FALSE(reader->HasKey("_timer"));
    SettingsStore::Current().DeleteAll();
    EXPECT_TRUE(reader->Entries().empty());
}

} // namespace
