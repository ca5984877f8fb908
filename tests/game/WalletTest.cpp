/*
 * Exercises the coin balance through its stored form and the calls that change it: crediting,
 * spending, owing and settling. Wallet reads whichever settings store is installed as current, so
 * a fresh in-memory store per test gives a clean purse and lets a test plant raw text under
 * COIN_KEY. Owed coins are a second sum beside the balance, and paying them moves coins from one
 * to the other without changing the total. Change events hang on process-wide objects, so a
 * listener outlives its test unless it is removed or the process state is restarted.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Process.h"
#include "engine/store/MemoryStore.h"
#include "game/core/GameInfo.h"
#include "game/core/LevelManager.h"
#include "game/core/PendingPayout.h"
#include "game/core/Wallet.h"

using namespace brawler;

namespace {

constexpr Wallet::Coins kMost = std::numeric_limits<Wallet::Coins>::max();

class WalletTest : public ::testing::Test {
protected:
    void SetUp() override { engine::SettingsStore::Install(std::make_unique<engine::MemoryStore>()); }
    static engine::SettingsStore& store() { return engine::SettingsStore::Current(); }
    // Goes round Wallet to plant text that a payout would not write, such as a negative value or a
    // quoted number.
    static void StoreBalance(const std::string& json) { store().SetString(GameInfo::COIN_KEY, json); }
};

// Whatever the file holds, the balance reads within 0 and the top of its type, and
// a payout on top of it neither wraps nor aborts.
TEST_F(WalletTest, StoredBalancesReadInRangeAndPayoutsNeverWrap) {
    struct Case {
        const char* stored;
        Wallet::Coins reads;
        Wallet::Coins afterTwentySeven;
    };
    // 18446744073709551615 is 2^64 - 1, past the signed 64-bit top, and has to read as kMost
    // rather than wrap to -1. At kMost a payout still reports success but adds nothing.
    const std::vector<Case> cases = {
        {R"({"value":2147483647})", 2147483647, 2147483674},
        {R"({"value":9876543210})", 9876543210, 9876543237},
        {R"({"value":-40})", 0, 27},
        {R"({"value":9223372036854775807})", kMost, kMost},
        {R"({"value":18446744073709551615})", kMost, kMost},
        {R"({"value":"12"})", 0, 27},
        {"not json", 0, 27},
    };
    for (const Case& c : cases) {
        StoreBalance(c.stored);
        EXPECT_EQ(Wallet::Balance(), c.reads) << c.stored;
        EXPECT_TRUE(Wallet::Credit(27)) << c.stored;
        EXPECT_EQ(Wallet::Balance(), c.afterTwentySeven) << c.stored;
        // The payout also rewrites the stored text in its plain form, so "not json" ends as
        // {"value":27}.
        EXPECT_EQ(store().GetString(GameInfo::COIN_KEY), "{\"value\":" + std::to_string(c.afterTwentySeven) + "}");
    }
}

TEST_F(WalletTest, AOnceKeyPaysOnlyTheFirstTime) {
    EXPECT_TRUE(Wallet::Credit(26000, "iap:1000000001"));
    EXPECT_FALSE(Wallet::Credit(26000, "iap:1000000001"));
    EXPECT_TRUE(Wallet::Credit(500, "iap:1000000002"));
    // 26000 + 500: the repeated key returned false and added nothing.
    EXPECT_EQ(Wallet::Balance(), 26500);
    EXPECT_TRUE(Wallet::Used("iap:1000000001"));
    EXPECT_FALSE(Wallet::Used("iap:1000000003"));
}

TEST_F(WalletTest, ASpendTakesThePriceAndDeliversTogetherOrNotAtAll) {
    Wallet::Reset(999);
    bool delivered = false;
    // Leaves two traces, a stored key and a local flag, so a refused spend can be shown to have
    // run none of the delivery.
    const auto unlock = [&] {
        store().SetInt("Weapon_3", 0);
        delivered = true;
    };
    EXPECT_FALSE(Wallet::Spend(1000, unlock));
    EXPECT_FALSE(delivered);
    EXPECT_EQ(Wallet::Balance(), 999);
    EXPECT_FALSE(store().HasKey("Weapon_3"));

    // 999 + 1 meets the price exactly, which is enough and leaves 0.
    Wallet::Credit(1);
    EXPECT_TRUE(Wallet::Spend(1000, unlock));
    EXPECT_EQ(Wallet::Balance(), 0);
    // The fallback 1 differs from the delivered 0, so a missing key would fail here.
    EXPECT_EQ(store().GetInt("Weapon_3", 1), 0);
    // A second quick click finds an empty purse.
    EXPECT_FALSE(Wallet::Spend(1000, unlock));
    EXPECT_EQ(Wallet::Balance(), 0);
    // Taking away -5 would add five coins, so a negative price is refused.
    EXPECT_FALSE(Wallet::Spend(-5));
}

TEST_F(WalletTest, OwedCoinsMoveIntoTheBalanceOnceAndNoMore) {
    Wallet::Reset(10);
    // The callback runs as part of recording the debt: the level has moved on while the 27 coins
    // are still owed and the balance is still 10.
    ASSERT_EQ(Wallet::Owe(27, [] { LevelManager::CurrentLevel(2); }), Wallet::Recorded::Owed);
    EXPECT_EQ(LevelManager::CurrentLevel(), 2);
    EXPECT_EQ(Wallet::Owed(), 27);
    EXPECT_EQ(Wallet::Balance(), 10);
    EXPECT_EQ(Wallet::PayOwed(1), 1);
    EXPECT_EQ(Wallet::PayOwed(5), 5);
    EXPECT_EQ(Wallet::Balance() + Wallet::Owed(), 37);
    // 27 - 1 - 5 leaves 21. Both calls return what they actually moved, so once nothing is owed
    // they return 0.
    EXPECT_EQ(Wallet::SettleOwed(), 21);
    EXPECT_EQ(Wallet::PayOwed(3), 0);
    EXPECT_EQ(Wallet::SettleOwed(), 0);
    EXPECT_EQ(Wallet::Balance(), 37);
}

TEST_F(WalletTest, EveryCommittedChangeIsAnnouncedWithTheNewBalance) {
    std::vector<Wallet::Coins> heard;
    int token = 0;
    GameInfo::COIN().OnChanged.Add(&token, [&](Wallet::Coins v) { heard.push_back(v); });
    Wallet::Credit(5);
    Wallet::Credit(5, "once");
    Wallet::Credit(5, "once");
    Wallet::Spend(100);
    Wallet::Owe(3);
    Wallet::PayOwed(3);
    GameInfo::COIN().OnChanged.RemoveAll(&token);
    // The repeated key and the spend of 100 from 10 coins commit nothing and stay silent. Owing 3
    // leaves the balance alone, so the third value heard is 13, from paying the debt.
    EXPECT_EQ(heard, (std::vector<Wallet::Coins>{5, 10, 13}));
}

// A listener of one run (a counter that was never told to stop listening) must not
// hear the next run's coins.
TEST_F(WalletTest, ARestartLeavesNoListenerOfTheOldRunsBalance) {
    std::vector<Wallet::Coins> heard;
    int token = 0;
    GameInfo::COIN().OnChanged.Add(&token, [&](Wallet::Coins v) { heard.push_back(v); });
    GameInfo::CoinsOwed().OnChanged.Add(&token, [&](Wallet::Coins v) { heard.push_back(v); });

    engine::Process::Restart();
    engine::SettingsStore::Install(std::make_unique<engine::MemoryStore>());
    // The credit changes the balance and the debt changes the owed sum, so both old listeners
    // would have had something to hear.
    Wallet::Credit(5);
    Wallet::Owe(3);

    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(GameInfo::COIN().OnChanged.Count(), 0u);
    EXPECT_EQ(GameInfo::CoinsOwed().OnChanged.Count(), 0u);
}

TEST_F(WalletTest, APendingPayoutIsPaidWhenItsOwnerGoesAndNeverTwice) {
    {
        // Deciding the amount already records it as owed; the end of this scope then moves the 21
        // coins into the balance.
        PendingPayout payout;
        payout.Decide(21);
        EXPECT_EQ(Wallet::Owed(), 21);
    }
    EXPECT_EQ(Wallet::Balance(), 21);
    EXPECT_EQ(Wallet::Owed(), 0);

    PendingPayout handed;
    handed.Decide(9);
    // Handing over ends the payout's own duty to pay, so the Settle below moves nothing and the 9
    // coins stay owed.
    EXPECT_EQ(handed.HandOver(), 9);
    handed.Settle();
    EXPECT_EQ(Wallet::Owed(), 9) << "handed to the counter, which counts it in";
    EXPECT_EQ(Wallet::Balance(), 21);
}

} // namespace
