/*
 * Checks how persistent game values travel to and from the settings store: defaults, stored form,
 * change events, unreadable entries and level limits. Each test starts on its own empty
 * MemoryStore, writes through GameInfo or LevelManager and reads the raw entry, or puts in a raw
 * entry and reads it through them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "game/core/GameInfo.h"
#include "game/core/LevelManager.h"

using namespace brawler;

namespace {

class PersistentValuesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::SettingsStore::Install(std::make_unique<engine::MemoryStore>()); }
    engine::SettingsStore& store() { return engine::SettingsStore::Current(); }
};

TEST_F(PersistentValuesTest, EmptyStoreReadsDefaults) {
    EXPECT_EQ(GameInfo::COIN().Value(), 0);
    EXPECT_TRUE(GameInfo::SoundOn().Value());
    EXPECT_TRUE(GameInfo::MusicBgOn().Value());
    EXPECT_TRUE(GameInfo::IsNew().Value());
    EXPECT_FALSE(GameInfo::CanSpin().Value());
    EXPECT_EQ(GameInfo::EndlessWave().Value(), 0);
    EXPECT_EQ(LevelManager::CurrentLevel(), 1);
    EXPECT_EQ(LevelManager::ChoiceLevel(), 1);
}

// Two forms live side by side: GameInfo values are wrapped in a JSON object, while the current
// level is a plain int entry. Changing either would make existing saves read differently.
TEST_F(PersistentValuesTest, ValuesAreStoredAsCompactJsonText) {
    GameInfo::COIN().Value(5);
    GameInfo::IsNew().Value(true);
    EXPECT_EQ(store().GetString("COIN_KEY"), "{\"value\":5}");
    EXPECT_EQ(store().GetString("IsNew"), "{\"value\":true}");
    LevelManager::CurrentLevel(7);
    EXPECT_EQ(store().KindOf("LevelManager_CurrentLevel"), engine::SettingsStore::Kind::Int);
    EXPECT_EQ(store().GetInt("LevelManager_CurrentLevel"), 7);
}

TEST_F(PersistentValuesTest, SettingTheSameValueStillRaisesChanged) {
    int raised = 0;
    // Its address serves as the subscriber's identity. The handler refers to a local, so it is
    // removed by that same address before the test ends.
    int token = 0;
    GameInfo::COIN().OnChanged.Add(&token, [&raised](int) { ++raised; });
    GameInfo::COIN().Value(3);
    GameInfo::COIN().Value(3);
    GameInfo::COIN().OnChanged.RemoveAll(&token);
    EXPECT_EQ(raised, 2);
}

TEST_F(PersistentValuesTest, UnreadableEntryReadsAsDefaultWithWarning) {
    struct Case {
        const char* stored;
    };
    // In turn: no JSON at all, a number given as a string, an object without the expected member,
    // and an array. The log capture is new on each pass, so one line means one warning for each
    // entry.
    for (const Case c : {Case{"garbage"}, Case{"{\"value\":\"12\"}"}, Case{"{\"other\":1}"}, Case{"[1]"}}) {
        store().SetString("COIN_KEY", c.stored);
        engine::LogCapture log;
        EXPECT_EQ(GameInfo::COIN().Value(), 0) << c.stored;
        EXPECT_EQ(log.Lines().size(), 1u) << c.stored;
        EXPECT_NE(log.Lines().front().text.find("COIN_KEY"), std::string::npos);
    }
    // Each was kept aside, none overwritten.
    EXPECT_EQ(store().GetString("COIN_KEY.unreadable"), "garbage");
    // The fourth bad entry gets a numbered name, so it does not displace the first.
    EXPECT_EQ(store().GetString("COIN_KEY.unreadable-4"), "[1]");
    // A switch written by hand as a plain int reads as that int's truth.
    store().SetInt("IsNew", 0);
    EXPECT_FALSE(GameInfo::IsNew().Value());
}

TEST_F(PersistentValuesTest, AWholeNumberWrittenAsAnIntEntryReadsAsIs) {
    store().SetInt("EndlessWave", 14);
    engine::LogCapture log;
    EXPECT_EQ(GameInfo::EndlessWave().Value(), 14);
    EXPECT_TRUE(log.Lines().empty());
    // The next write stores it the usual way.
    GameInfo::EndlessWave().Value(15);
    EXPECT_EQ(store().GetString("EndlessWave"), "{\"value\":15}");
}

// The two setters treat a level out of range differently. CurrentLevel ignores 51 and keeps 12, so
// progress is not altered, while ChoiceLevel moves the value to the nearest bound: 51 becomes 50
// and 0 becomes 1.
TEST_F(PersistentValuesTest, LevelBounds) {
    LevelManager::CurrentLevel(12);
    LevelManager::CurrentLevel(51);
    EXPECT_EQ(LevelManager::CurrentLevel(), 12);
    LevelManager::CurrentLevel(50);
    EXPECT_EQ(LevelManager::CurrentLevel(), 50);
    LevelManager::ChoiceLevel(51);
    EXPECT_EQ(LevelManager::ChoiceLevel(), 50);
    LevelManager::ChoiceLevel(0);
    EXPECT_EQ(LevelManager::ChoiceLevel(), 1) << "never below the first level";
}

} // namespace
