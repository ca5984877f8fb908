/*
 * Checks that Transact keeps or drops the writes of its body as a whole, with the same tests run
 * on a memory store and on a SQLite file. The body's return value decides: true keeps the writes,
 * false takes them back, and an exception takes them back and travels on to the caller. Two
 * further tests give one file to two handles on two threads, first to count without losing steps
 * and then to create the file at the same moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "store/TempDir.h"

namespace {

using engine::SettingsStore;
using store_test::TempDir;

// The function receives the test's scratch folder, which the memory kind ignores.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<SettingsStore>(const TempDir&)> open;
};

void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

std::string PrintStoreKind(const testing::TestParamInfo<StoreKind>& info) { return info.param.name; }

class StoreTransactionTest : public testing::TestWithParam<StoreKind> {
protected:
    // Must stay declared before store: members are built in this order and destroyed in reverse,
    // so the folder exists when the file is opened and outlives the open handle.
    TempDir dir;
    std::unique_ptr<SettingsStore> store = GetParam().open(dir);
};

TEST_P(StoreTransactionTest, AllWritesOfABodyAreKeptOrNoneIs) {
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Transact([&] {
        store->SetInt("a", 2);
        store->SetString("b", "x");
        return true;
    }));
    EXPECT_EQ(store->GetInt("a"), 2);
    EXPECT_EQ(store->GetString("b"), "x");

    // The dropped body overwrites, deletes and adds, so each kind of change has to be undone: a
    // goes back from 3 to 2, b returns and c never appears.
    EXPECT_FALSE(store->Transact([&] {
        store->SetInt("a", 3);
        store->DeleteKey("b");
        store->SetInt("c", 4);
        return false;
    }));
    EXPECT_EQ(store->GetInt("a"), 2);
    EXPECT_EQ(store->GetString("b"), "x");
    EXPECT_FALSE(store->HasKey("c"));
}

TEST_P(StoreTransactionTest, AnInnerRollbackTakesBackOnlyItsOwnWrites) {
    EXPECT_TRUE(store->Transact([&] {
        store->SetInt("outer", 1);
        // The inner false must not spoil the outer transaction, which goes on to accept a further
        // inner one and then its own writes.
        EXPECT_FALSE(store->Transact([&] {
            store->SetInt("inner", 1);
            return false;
        }));
        EXPECT_TRUE(store->Transact([&] {
            store->SetInt("kept", 1);
            return true;
        }));
        return true;
    }));
    EXPECT_TRUE(store->HasKey("outer"));
    EXPECT_FALSE(store->HasKey("inner"));
    EXPECT_TRUE(store->HasKey("kept"));
}

TEST_P(StoreTransactionTest, AThrowingBodyLeavesNothingBehind) {
    EXPECT_THROW(store->Transact([&]() -> bool {
        store->SetInt("a", 1);
        throw std::runtime_error("boom");
    }),
                 std::runtime_error);
    EXPECT_FALSE(store->HasKey("a"));
    // The store is usable afterwards: no transaction was left open.
    EXPECT_TRUE(store->Transact([&] {
        store->SetInt("a", 2);
        return true;
    }));
    EXPECT_EQ(store->GetInt("a"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, StoreTransactionTest,
    testing::Values(StoreKind{"Memory", [](const TempDir&) { return std::make_unique<engine::MemoryStore>(); }},
                    StoreKind{"SqliteFile",
                              [](const TempDir& d) -> std::unique_ptr<SettingsStore> {
                                  return engine::SqliteStore::Open(d.File("settings.db"));
                              }}),
    PrintStoreKind);

// Two programs on one settings file, each adding to the same counter read-change-
// write: with the transaction around each step no increment is lost.
TEST(SqliteStoreTransactionTest, TwoHandlesOnOneFileLoseNoIncrement) {
    TempDir dir;
    const std::string path = dir.File("settings.db");
    auto first = engine::SqliteStore::Open(path);
    auto second = engine::SqliteStore::Open(path);
    constexpr int kSteps = 300;
    const auto count = [](SettingsStore& store) {
        for (int i = 0; i < kSteps; ++i) {
            // Inside the lambda a failed ASSERT leaves only that lambda, so the thread ends early
            // and the total below fails as well.
            ASSERT_TRUE(store.Transact([&] {
                // Without the transaction both handles could read 5 and both write 6, losing one
                // step.
                store.SetInt("coins", store.GetInt("coins") + 1);
                return true;
            }));
        }
    };
    // Each thread works through its own handle, so they meet only in the file.
    std::thread other([&] { count(*second); });
    count(*first);
    // Joined before the total is read, which must then be 2 * 300 = 600.
    other.join();
    EXPECT_EQ(first->GetInt("coins"), 2 * kSteps);
}

} // namespace

// Two copies of the game started at once on a save that does not exist yet: both
// make it, neither falls back to a copy in memory, and each sees the other's writes.
TEST(SqliteStoreTransactionTest, TwoCopiesMakingOneNewSaveAtOnceBothWriteIt) {
    // The outcome depends on timing, so the race is repeated, each round with a new folder and no
    // file in it.
    constexpr int kRounds = 25;
    for (int round = 0; round < kRounds; ++round) {
        TempDir dir;
        const std::string path = dir.File("new.db");
        engine::LogCapture log;
        std::unique_ptr<engine::SqliteStore> stores[2];
        std::latch start(2);
        const auto open = [&](int i) {
            // Neither thread goes on until both have arrived, which brings the two opens as close
            // together as possible.
            start.arrive_and_wait();
            stores[i] = engine::SqliteStore::Open(path);
        };
        std::thread other(open, 1);
        open(0);
        other.join();
        for (const auto& store : stores) {
            // Checked before the writes, because a store that fell back to memory would accept
            // them without sharing them.
            ASSERT_EQ(store->Origin(), engine::SqliteStore::Source::File)
                << "round " << round << ": " << store->FallbackReason();
        }
        stores[0]->SetInt("COIN_KEY", 27);
        stores[1]->SetInt("LevelManager_CurrentLevel", 2);
        // Each value is read through the handle that did not write it.
        EXPECT_EQ(stores[1]->GetInt("COIN_KEY"), 27);
        EXPECT_EQ(stores[0]->GetInt("LevelManager_CurrentLevel"), 2);
        // Anything logged above Info fails the round, even when both stores ended up on the file.
        for (const auto& line : log.Lines())
            if (line.level != engine::LogLevel::Info) ADD_FAILURE() << "round " << round << ": " << line.text;
    }
}
