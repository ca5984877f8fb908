/*
 * Puts damaged or extreme values into a settings store and checks what the game reads back. Each
 * case writes raw values under the store's keys, then reads through LevelManager or GameInfo, and
 * states both the expected number and how many log lines the read gives. Numbers out of range are
 * pulled to the nearest bound in silence, while a value of the wrong kind gives the default and
 * one warning. A last test carries on from a bad value to the next level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "game/core/GameInfo.h"
#include "game/core/LevelManager.h"

using namespace brawler;

namespace {

// A value a hand-edited or old save may hold, and what the game reads from it.
struct HostileValue {
    const char* name;
    std::function<void(engine::SettingsStore&)> store;
    std::function<int()> read;
    int expected;
    // Warnings the read gives (a wrong kind or unreadable text says so; a value out
    // of range is simply held within its bounds).
    int warnings;
};

void PrintTo(const HostileValue& c, std::ostream* out) { *out << c.name; }

void Int(engine::SettingsStore& s, const char* key, int v) { s.SetInt(key, v); }

// Levels are held within 1 to 50 and the endless wave within 0 to 999, so a stored 51 reads as 50.
// A whole number too big for an int still counts as a number: 99999999999 reads as 999. But 1e300
// is not taken as a whole number, so it reads as 0 with a warning.
const HostileValue kHostileValues[] = {
    {"current level 0", [](auto& s) { Int(s, "LevelManager_CurrentLevel", 0); }, [] { return LevelManager::CurrentLevel(); }, 1, 0},
    {"current level negative", [](auto& s) { Int(s, "LevelManager_CurrentLevel", -2147483647 - 1); },
     [] { return LevelManager::CurrentLevel(); }, 1, 0},
    {"current level past the last", [](auto& s) { Int(s, "LevelManager_CurrentLevel", 51); },
     [] { return LevelManager::CurrentLevel(); }, 50, 0},
    {"current level at the int top", [](auto& s) { Int(s, "LevelManager_CurrentLevel", 2147483647); },
     [] { return LevelManager::CurrentLevel(); }, 50, 0},
    {"current level as text", [](auto& s) { s.SetString("LevelManager_CurrentLevel", "7"); },
     [] { return LevelManager::CurrentLevel(); }, 1, 1},
    {"chosen level above the current one",
     [](auto& s) {
         Int(s, "LevelManager_CurrentLevel", 3);
         // The current level is the upper bound of the choice, so 4 comes back as 3.
         Int(s, "LevelManager_ChoiceLevel", 4);
     },
     [] { return LevelManager::ChoiceLevel(); }, 3, 0},
    {"chosen level at the int top",
     [](auto& s) {
         // The bound is the current level as read, not as stored: it is held to 50 first, and the
         // choice then to that.
         Int(s, "LevelManager_CurrentLevel", 2147483647);
         Int(s, "LevelManager_ChoiceLevel", 2147483647);
     },
     [] { return LevelManager::ChoiceLevel(); }, 50, 0},
    {"chosen level 0", [](auto& s) { Int(s, "LevelManager_ChoiceLevel", 0); }, [] { return LevelManager::ChoiceLevel(); }, 1, 0},
    {"chosen level negative",
     [](auto& s) {
         Int(s, "LevelManager_CurrentLevel", 9);
         // The lower bound is 1, whatever the current level is.
         Int(s, "LevelManager_ChoiceLevel", -40);
     },
     [] { return LevelManager::ChoiceLevel(); }, 1, 0},
    {"chosen level within reach",
     [](auto& s) {
         Int(s, "LevelManager_CurrentLevel", 9);
         // A choice below the current level must come back unchanged, which shows that the bounds
         // do not disturb good values.
         Int(s, "LevelManager_ChoiceLevel", 8);
     },
     [] { return LevelManager::ChoiceLevel(); }, 8, 0},
    {"endless wave negative", [](auto& s) { s.SetString("EndlessWave", R"({"value":-3})"); },
     [] { return GameInfo::EndlessWave().Value(); }, 0, 0},
    {"endless wave at the int top", [](auto& s) { s.SetString("EndlessWave", R"({"value":2147483647})"); },
     [] { return GameInfo::EndlessWave().Value(); }, 999, 0},
    {"endless wave past the int range", [](auto& s) { s.SetString("EndlessWave", R"({"value":99999999999})"); },
     [] { return GameInfo::EndlessWave().Value(); }, 999, 0},
    {"endless wave as a fraction", [](auto& s) { s.SetString("EndlessWave", R"({"value":1e300})"); },
     [] { return GameInfo::EndlessWave().Value(); }, 0, 1},
    {"endless wave in reach", [](auto& s) { s.SetString("EndlessWave", R"({"value":16})"); },
     [] { return GameInfo::EndlessWave().Value(); }, 16, 0},
};

class HostileValueTest : public ::testing::TestWithParam<HostileValue> {
protected:
    // Each case gets a new, empty store in memory, so no value carries over from the case before.
    void SetUp() override { engine::SettingsStore::Install(std::make_unique<engine::MemoryStore>()); }
};

TEST_P(HostileValueTest, ReadsWithinItsBounds) {
    const HostileValue& c = GetParam();
    c.store(engine::SettingsStore::Current());
    // Capturing starts after the values are stored, so the count covers the read alone.
    engine::LogCapture log;
    EXPECT_EQ(c.read(), c.expected);
    EXPECT_EQ(int(log.Lines().size()), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Saves, HostileValueTest, ::testing::ValuesIn(kHostileValues),
                         [](const auto& info) {
                             // The names must also stay distinct after this replacement, since the
                             // cases of a suite may not share one.
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

// Checks that a stored zero does not block progress when the level is written again, not just when
// it is read.
TEST(HostileValueWrite, TheLevelMapStaysOpenAfterAStoredZero) {
    engine::SettingsStore::Install(std::make_unique<engine::MemoryStore>());
    engine::SettingsStore::Current().SetInt("LevelManager_CurrentLevel", 0);
    // The first level is reachable and its win opens the second, as on a fresh save.
    LevelManager::ChoiceLevel(1);
    EXPECT_EQ(LevelManager::ChoiceLevel(), 1);
    // Stands for a win, which opens a level only when the newest one was played. The stored 0
    // reads as 1 and the choice is 1, so the branch is taken and writes 1 + 1 = 2.
    if (LevelManager::ChoiceLevel() == LevelManager::CurrentLevel())
        LevelManager::CurrentLevel(LevelManager::CurrentLevel() + 1);
    EXPECT_EQ(LevelManager::CurrentLevel(), 2);
}

} // namespace
