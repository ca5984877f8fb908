// Behaviour every settings store shares, run against each implementation.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "store/TempDir.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;

// Makers are types with a Make() method so that a typed test can run once per implementation and a
// maker can own what its store depends on.
struct MemoryStoreMaker {
    std::unique_ptr<SettingsStore> Make() { return std::make_unique<engine::MemoryStore>(); }
};

struct SqliteMemoryMaker {
    std::unique_ptr<SettingsStore> Make() { return engine::SqliteStore::OpenInMemory(); }
};

// Owns the folder its database lies in, so the maker has to outlive the store it makes.
struct SqliteFileMaker {
    store_test::TempDir dir;
    std::unique_ptr<SettingsStore> Make() { return engine::SqliteStore::Open(dir.File("settings.db")); }
};

// gtest builds a new fixture for each test, so each one begins with an empty store of its own.
template <class Maker>
class StoreKinds : public ::testing::Test {
protected:
    StoreKinds() : store_(maker_.Make()) {}

    // Tests call this through this->, because names from a base class that depends on the template
    // parameter are not found otherwise.
    SettingsStore& Store() { return *store_; }
    // Keeps the order Entries gives, without sorting, since the ordering test relies on that.
    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const SettingsStore::Entry& entry : store_->Entries()) keys.push_back(entry.key);
        return keys;
    }

    // Must stay declared before store_: members are built in this order and destroyed in reverse,
    // so the store exists only while its folder does.
    Maker maker_;
    std::unique_ptr<SettingsStore> store_;
};

using Makers = ::testing::Types<MemoryStoreMaker, SqliteMemoryMaker, SqliteFileMaker>;
TYPED_TEST_SUITE(StoreKinds, Makers);

// Info lines are left out, so a store may report ordinary events and still count as quiet.
int ErrorsAndWarnings(const LogCapture& log) {
    return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
        return line.level != LogLevel::Info;
    }));
}

// Without a second argument the fallback is 0 or an empty string. Reading must not create an entry
// either, hence the check on Entries.
TYPED_TEST(StoreKinds, AbsentKeyReadsTheFallbackQuietly) {
    LogCapture log;
    SettingsStore& store = this->Store();
    EXPECT_FALSE(store.HasKey("COIN_KEY"));
    EXPECT_EQ(store.KindOf("COIN_KEY"), std::nullopt);
    EXPECT_EQ(store.GetInt("COIN_KEY"), 0);
    EXPECT_EQ(store.GetInt("COIN_KEY", 7), 7);
    EXPECT_EQ(store.GetString("Current_Weapon"), "");
    EXPECT_EQ(store.GetString("Current_Weapon", "0"), "0");
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_EQ(ErrorsAndWarnings(log), 0);
}

TYPED_TEST(StoreKinds, EachKindReadsBack) {
    SettingsStore& store = this->Store();
    store.SetInt("LevelManager_CurrentLevel", 12);
    store.SetString("COIN_KEY", R"({"value":250})");
    EXPECT_EQ(store.KindOf("LevelManager_CurrentLevel"), SettingsStore::Kind::Int);
    EXPECT_EQ(store.KindOf("COIN_KEY"), SettingsStore::Kind::String);
    // The fallback differs from the stored 12, so a read that missed the entry would be noticed.
    EXPECT_EQ(store.GetInt("LevelManager_CurrentLevel", -1), 12);
    EXPECT_EQ(store.GetString("COIN_KEY"), R"({"value":250})");
}

TYPED_TEST(StoreKinds, IntRangeEndsRoundTrip) {
    SettingsStore& store = this->Store();
    // 42 is not among these values, so a returned fallback cannot pass for a stored one. Rewriting
    // one key must also leave a single entry.
    for (const int value : {INT_MIN, -1, 0, 1, INT_MAX}) {
        store.SetInt("n", value);
        EXPECT_EQ(store.GetInt("n", 42), value);
        ASSERT_EQ(store.Entries().size(), 1u);
        EXPECT_EQ(store.Entries()[0].intValue, value);
    }
}

TYPED_TEST(StoreKinds, WritingTheOtherKindReplacesTheEntry) {
    SettingsStore& store = this->Store();
    store.SetInt("_timer", 5);
    store.SetString("_timer", "Standby");
    EXPECT_EQ(store.KindOf("_timer"), SettingsStore::Kind::String);
    EXPECT_EQ(store.GetString("_timer"), "Standby");
    store.SetInt("_timer", 9);
    EXPECT_EQ(store.KindOf("_timer"), SettingsStore::Kind::Int);
    EXPECT_EQ(store.GetInt("_timer"), 9);
    // A store that kept ints and strings apart would show two entries for this key.
    EXPECT_EQ(store.Entries().size(), 1u);
}

TYPED_TEST(StoreKinds, ReadingTheOtherKindWarnsAndGivesTheFallback) {
    SettingsStore& store = this->Store();
    store.SetString("COIN_KEY", R"({"value":3})");
    store.SetInt("LevelManager_CurrentLevel", 4);
    // Capturing begins after the writes, so the two lines counted below come from the mismatched
    // reads alone.
    LogCapture log;
    EXPECT_EQ(store.GetInt("COIN_KEY", 11), 11);
    EXPECT_EQ(store.GetString("LevelManager_CurrentLevel", "none"), "none");
    EXPECT_EQ(log.Count("Settings entry COIN_KEY is a string, not an int"), 1);
    EXPECT_EQ(log.Count("Settings entry LevelManager_CurrentLevel is an int, not a string"), 1);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    // The entries themselves are untouched by the failed reads.
    EXPECT_EQ(store.GetString("COIN_KEY"), R"({"value":3})");
    EXPECT_EQ(store.GetInt("LevelManager_CurrentLevel"), 4);
}

TYPED_TEST(StoreKinds, HasDeleteAndDeleteAll) {
    SettingsStore& store = this->Store();
    store.SetInt("Weapon_3", 0);
    store.SetInt("SKIN_2", 1);
    store.SetString("SkillSlotKey0", "");
    EXPECT_TRUE(store.HasKey("Weapon_3"));
    EXPECT_TRUE(store.HasKey("SkillSlotKey0")) << "an empty string is still an entry";

    store.DeleteKey("Weapon_3");
    EXPECT_FALSE(store.HasKey("Weapon_3"));
    // The fallback 1 differs from the deleted value 0, which a leftover entry would return.
    EXPECT_EQ(store.GetInt("Weapon_3", 1), 1);
    EXPECT_TRUE(store.HasKey("SKIN_2"));

    LogCapture log;
    store.DeleteKey("never-written");
    EXPECT_EQ(ErrorsAndWarnings(log), 0);

    store.DeleteAll();
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_FALSE(store.HasKey("SKIN_2"));
    EXPECT_FALSE(store.HasKey("SkillSlotKey0"));
    // Clearing a store that is already empty has to be harmless, and the write below shows that it
    // still takes entries.
    store.DeleteAll();

    store.SetInt("NewDay", 20240101);
    EXPECT_EQ(store.GetInt("NewDay"), 20240101);
}

// Each text serves as a key and as a value, so quoting is tested in both places, the empty key
// included. The text with a zero byte is built with its length, 10, because a plain literal would
// end after "nul".
TYPED_TEST(StoreKinds, AwkwardTextIsStoredVerbatim) {
    const std::vector<std::string> texts = {
        "",
        "\"quoted\"",
        "it's",
        "'); DROP TABLE settings; --",
        "x' OR '1'='1",
        "Robert'); DELETE FROM settings WHERE ('a'='a",
        "?1 ?2 :name @p $v",
        "%_ LIKE * \\",
        "line one\nline two\ttabbed\r",
        std::string("nul\0inside", 10),
        "\xC3\x9Cn\xC3\xAF\x63\xC3\xB8\x64\xC3\xA9 \xE2\x9A\x94",
        std::string(100000, 'z'),
    };
    SettingsStore& store = this->Store();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        store.SetString(texts[i], texts[i]);
        store.SetString("value " + std::to_string(i), texts[i]);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Names the text by its index, as some are unprintable and one is 100000 characters long.
        SCOPED_TRACE("text " + std::to_string(i));
        EXPECT_TRUE(store.HasKey(texts[i]));
        EXPECT_EQ(store.GetString(texts[i], "absent"), texts[i]);
        EXPECT_EQ(store.GetString("value " + std::to_string(i), "absent"), texts[i]);
    }
    EXPECT_EQ(store.Entries().size(), 2 * texts.size());
    store.DeleteKey("'); DROP TABLE settings; --");
    // Only the entry with that key goes: 12 texts give 24 entries, then 23. The one holding the
    // same text as its value stays.
    EXPECT_EQ(store.Entries().size(), 2 * texts.size() - 1);
}

TYPED_TEST(StoreKinds, EntriesComeSortedByKeyBytes) {
    SettingsStore& store = this->Store();
    std::vector<std::string> keys = {"b", "B", "a", "", "a\xC3\xA9", "ab", "Current_Weapon", "_date", "10", "9"};
    for (const std::string& key : keys) store.SetInt(key, 1);
    // std::string compares chars as unsigned bytes, so "ab" comes before "a\xC3\xA9" (0x62 against
    // 0xC3), "10" before "9", and the empty key first.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(this->Keys(), keys);
}

} // namespace
