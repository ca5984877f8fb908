/*
 * Checks what happens to coins and progress when another program holds the save's write lock. A
 * Locker takes the lock on a second SQLite connection; income that cannot be written waits in
 * PendingChanges and in a journal file beside the save, and Retry writes it once the lock is gone.
 * Purchases are refused instead of waiting. Restarting the process in the middle shows that the
 * journal alone carries the changes over, and that each is paid once.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "app/ScratchFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Process.h"
#include "engine/store/SqliteStore.h"
#include "game/core/GameInfo.h"
#include "game/core/LevelManager.h"
#include "game/core/PendingChanges.h"
#include "game/core/PendingJournal.h"
#include "game/core/PendingPayout.h"
#include "game/core/Wallet.h"

using namespace brawler;

namespace {

// Another program on the save: a second connection that holds its write lock.
class Locker {
public:
    explicit Locker(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
        // first write. It fails if another connection has the lock already, so tests assert Held()
        // before relying on it.
        held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Locker() {
        Release();
        sqlite3_close(db_);
    }
    Locker(const Locker&) = delete;
    Locker& operator=(const Locker&) = delete;
    bool Held() const { return held_; }
    void Release() {
        // Nothing was written in the transaction, so the commit just gives up the lock. Clearing
        // the flag makes a second call, such as the destructor's, do nothing.
        if (held_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        held_ = false;
    }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

class BusySaveTest : public ::testing::Test {
protected:
    BusySaveTest() : folder_("busy-save"), path_(folder_.File("save.db")), journal_(PendingJournal::PathFor(path_)) {
        Start();
    }
    // What a start of the game does with the save: open it, take in the journal.
    void Start() const {
        // The store comes first, as the changes taken in from the journal are meant for it.
        engine::SettingsStore::Install(engine::SqliteStore::Open(path_));
        PendingChanges::UseJournal(journal_);
    }
    // The program ends (nothing of this run's memory is left) and starts again.
    void Restart() const {
        engine::Process::Restart();
        Start();
    }
    bool JournalThere() const { return std::filesystem::exists(journal_); }

    // The order of these three matters: members are initialised in the order of declaration, and
    // the path is built from the folder and the journal's name from the path.
    app_test::ScratchFolder folder_;
    std::string path_;
    std::string journal_;
};

TEST_F(BusySaveTest, APayoutThatMeetsALockedSaveIsWrittenOnceTheLockGoes) {
    Locker other(path_);
    ASSERT_TRUE(other.Held());
    PendingPayout payout;
    bool alongside = false;
    // The callback stands for a change that belongs with the payout. It must not run while the
    // coins are merely pending, and runs when they are written. The final 1 takes the current
    // level from 1 to 2.
    payout.Decide(27, [&] { alongside = true; }, 1);
    EXPECT_EQ(payout.Amount(), 0) << "nothing owed to hand over: the counter must not count it as safe";
    EXPECT_EQ(PendingChanges::Coins(), 27);
    EXPECT_TRUE(JournalThere());
    EXPECT_FALSE(PendingChanges::Retry(0));
    EXPECT_FALSE(alongside);

    other.Release();
    EXPECT_TRUE(PendingChanges::Retry(0));
    EXPECT_TRUE(alongside);
    EXPECT_EQ(Wallet::Balance(), 27);
    EXPECT_EQ(Wallet::Owed(), 0);
    EXPECT_EQ(LevelManager::CurrentLevel(), 2);
    EXPECT_FALSE(JournalThere());
    // Settling and retrying after the write must add nothing: the balance stays at 27, not 54.
    payout.Settle();
    EXPECT_TRUE(PendingChanges::Retry(0));
    EXPECT_EQ(Wallet::Balance(), 27);
}

// The program ends while the save is still locked: the next start pays, once, also
// when the journal survived the write it described (a kill between the two).
TEST_F(BusySaveTest, WhatIsPendingAtExitIsWrittenByTheNextStartOnce) {
    {
        Locker other(path_);
        EXPECT_EQ(Wallet::Owe(27, {}, 1), Wallet::Recorded::Pending);
        EXPECT_TRUE(Wallet::Credit(5, "FreeVideo/3"));
        EXPECT_EQ(PendingChanges::Count(), 2u);
        // Kept so that it can be put back after the write, as if the game had died before removing
        // its journal.
        std::filesystem::copy_file(journal_, journal_ + ".copy");
        // Ends the run inside the block, while the lock is still held, so nothing in memory can
        // reach the save; the 27 + 5 = 32 coins can come from the journal alone.
        engine::Process::Restart();
    }
    Start();
    EXPECT_TRUE(PendingChanges::Retry(0));
    EXPECT_EQ(Wallet::Balance(), 32);
    EXPECT_EQ(LevelManager::CurrentLevel(), 2);
    EXPECT_FALSE(JournalThere());

    // Both changes load again and Retry reports success, but the save knows their keys already, so
    // the balance stays at 32.
    std::filesystem::rename(journal_ + ".copy", journal_);
    Restart();
    EXPECT_EQ(PendingChanges::Count(), 2u);
    EXPECT_TRUE(PendingChanges::Retry(0));
    EXPECT_EQ(Wallet::Balance(), 32);
    EXPECT_FALSE(Wallet::Credit(5, "FreeVideo/3")) << "the once-only key went with the replay";
    EXPECT_FALSE(JournalThere());
}

// Two copies of the game on one save share its journal: neither's rewrite drops
// what the other journaled.
TEST_F(BusySaveTest, TheJournalKeepsAnotherCopysChangesUntilTheyAreWritten) {
    // Written after this run took in its journal, so the entry is in the file but not in this
    // run's memory. That is why the first Retry pays 27 and the 100 follow after a restart, making
    // 127.
    folder_.Write("save.db.pending", R"([{"key":"Pending/other","coins":100,"won":0}])");
    {
        Locker other(path_);
        EXPECT_EQ(Wallet::Owe(27, {}, 1), Wallet::Recorded::Pending);
        EXPECT_NE(folder_.Read("save.db.pending").find("Pending/other"), std::string::npos);
    }
    EXPECT_TRUE(PendingChanges::Retry(0));
    EXPECT_EQ(Wallet::Balance(), 27);
    EXPECT_NE(folder_.Read("save.db.pending").find("Pending/other"), std::string::npos);

    Restart();
    EXPECT_TRUE(PendingChanges::Retry(0));
    EXPECT_EQ(Wallet::Balance(), 127);
    EXPECT_FALSE(JournalThere());
}

// Income may wait, a purchase may not: the goods are handed over at once or not at all, so nothing
// is left pending that could take the coins later.
TEST_F(BusySaveTest, APurchaseThatMeetsALockedSaveIsRefusedAndTakesNothing) {
    ASSERT_TRUE(Wallet::Credit(5000));
    Locker other(path_);
    engine::LogCapture log;
    bool delivered = false;
    EXPECT_FALSE(Wallet::Spend(1000, [&] { delivered = true; }));
    EXPECT_FALSE(delivered);
    EXPECT_TRUE(log.Has("The save is busy in another program: nothing was bought and no coins were taken"));
    EXPECT_FALSE(PendingChanges::Any());
    other.Release();
    EXPECT_EQ(Wallet::Balance(), 5000);
}

TEST_F(BusySaveTest, CountedCoinsThatMeetALockedSaveStayOwedAndAreSettledLater) {
    // Recorded before the lock is taken, so the debt is in the save already and what waits is its
    // move into the balance. PayOwed returns 0 because nothing has been paid yet.
    ASSERT_EQ(Wallet::Owe(27), Wallet::Recorded::Owed);
    Locker other(path_);
    EXPECT_EQ(Wallet::PayOwed(27), 0);
    EXPECT_TRUE(PendingChanges::Any());
    EXPECT_EQ(Wallet::Owed(), 27) << "reads go on while another program writes";
    other.Release();
    EXPECT_TRUE(PendingChanges::Retry(0));
    EXPECT_EQ(Wallet::Balance(), 27);
    EXPECT_EQ(Wallet::Owed(), 0);
}

TEST_F(BusySaveTest, AJournalThatIsNotOneIsKeptAsideAndPaysNothing) {
    // Text that isn't JSON, an object where a list is expected, and a list whose entry is not
    // acceptable. The 5 coins in the last must not reach the balance.
    for (const char* text : {"not json", "{\"key\":\"x\"}", "[{\"key\":\"\",\"coins\":5,\"won\":0}]"}) {
        SCOPED_TRACE(text);
        folder_.Write("save.db.pending", text);
        Restart();
        PendingChanges::Retry(0);
        EXPECT_EQ(Wallet::Balance(), 0);
    }
    EXPECT_FALSE(JournalThere());
}

} // namespace
