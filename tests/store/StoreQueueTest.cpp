/*
 * Exercises the record of store transactions, both in a database file and in memory. Transactions
 * are added under ids the queue hands out, then changed or marked finished through those ids.
 * Reopening the same file shows what survives a connection, and that settings and transactions can
 * share one database.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/StoreQueue.h"
#include "engine/store/SqliteStore.h"
#include "store/TempDir.h"

namespace store_test {
namespace {

using engine::StoreQueue;
using engine::TransactionState;

TEST(StoreQueueTest, TheRecordOutlivesItsConnectionAndSharesTheSettingsFile) {
    TempDir dir;
    const std::string path = dir.File("player.db");
    // Stays open while the queue works on the same file, so the two connections have to get along.
    auto settings = engine::SqliteStore::Open(path);
    settings->SetInt("COIN_KEY", 7);
    std::string firstId;
    {
        auto queue = StoreQueue::OpenFile(path);
        ASSERT_FALSE(queue->IsInMemory());
        firstId = queue->Add("pack.a", TransactionState::Purchased, 100).id;
        const auto second = queue->Add("pack.b", TransactionState::Deferred, 200);
        EXPECT_NE(firstId, second.id);
        EXPECT_TRUE(queue->MarkFinished(firstId));
    }
    auto queue = StoreQueue::OpenFile(path);
    const auto all = queue->All();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].id, firstId);
    EXPECT_TRUE(all[0].finished);
    EXPECT_EQ(all[1].state, TransactionState::Deferred);
    // pack.a was marked finished before the first queue closed, which leaves pack.b alone here.
    ASSERT_EQ(queue->Unfinished().size(), 1u);
    EXPECT_EQ(queue->Unfinished()[0].productId, "pack.b");
    // The settings store still opens the file as its own, entries intact.
    settings.reset();
    engine::LogCapture log;
    auto reopened = engine::SqliteStore::Open(path);
    EXPECT_FALSE(reopened->InMemory());
    EXPECT_EQ(reopened->GetInt("COIN_KEY"), 7);
    // An empty prefix matches any line, so this demands that reopening logs nothing at all.
    EXPECT_EQ(log.CountPrefix(""), 0);
}

// The parameter is true for a queue on a file and false for one in memory.
class StoreQueueKindsTest : public ::testing::TestWithParam<bool> {};

TEST_P(StoreQueueKindsTest, UpdatesChangeStateAndTimeAndUnknownIdsAreRefused) {
    TempDir dir;
    auto queue = GetParam() ? StoreQueue::OpenFile(dir.File("s.db")) : StoreQueue::InMemory();
    auto t = queue->Add("pack", TransactionState::Deferred, 10);
    t.state = TransactionState::Failed;
    t.timestamp = 20;
    t.error = "declined";
    EXPECT_TRUE(queue->Update(t));
    const auto stored = queue->Find(t.id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->state, TransactionState::Failed);
    EXPECT_EQ(stored->timestamp, 20);
    EXPECT_EQ(stored->error, "declined");
    // A copy that differs in its id alone, so the id must be the reason for the refusal.
    engine::StoreTransaction stranger = t;
    stranger.id = "TX99999999";
    EXPECT_FALSE(queue->Update(stranger));
    EXPECT_FALSE(queue->MarkFinished("TX99999999"));
    EXPECT_EQ(queue->All().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(FileAndMemory, StoreQueueKindsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "File" : "Memory"; });

TEST(StoreQueueTest, IdsAreNeverReused) {
    TempDir dir;
    const std::string path = dir.File("s.db");
    std::string last;
    for (int run = 0; run < 3; ++run) {
        auto queue = StoreQueue::OpenFile(path);
        const std::string id = queue->Add("pack", TransactionState::Purchased, run).id;
        // Ids are compared as text and must grow across reopened files. The first run compares
        // with an empty string, which any non-empty id exceeds.
        EXPECT_GT(id, last);
        last = id;
    }
}

TEST(StoreQueueTest, AFileThatCannotBeUsedKeepsTheRecordInMemory) {
    TempDir dir;
    engine::LogCapture log;
    // SQLite creates a missing file but not missing folders, so this open has to fail.
    auto queue = StoreQueue::OpenFile((dir.Path() / "no" / "such" / "folder.db").string());
    EXPECT_TRUE(queue->IsInMemory());
    EXPECT_EQ(log.CountPrefix("Store record: cannot use "), 1);
    EXPECT_FALSE(queue->Add("pack", TransactionState::Purchased, 1).id.empty());
}

} // namespace
} // namespace store_test
