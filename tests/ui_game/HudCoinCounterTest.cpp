#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "game/core/GameInfo.h"
#include "game/core/Wallet.h"
#include "game/ui/StackAddGoldController.h"
#include "ui_game/HudFixture.h"

namespace hud_test {
namespace {

using brawler::GameInfo;
using brawler::StackAddGoldController;
using brawler::Wallet;

class HudCoinCounterTest : public HudFixture {
protected:
    StackAddGoldController& MakeCounter() {
        auto& counter = world().Create("StackAddGoldController").Add<StackAddGoldController>();
        world().FlushAwake();
        return counter;
    }
};

TEST_F(HudCoinCounterTest, ShowsOneCoinEveryTwoHundredthsOfASecondAndWritesInBatches) {
    StackAddGoldController& counter = MakeCounter();
    Wallet::Coins shown = -1;
    int token = 0;
    GameInfo::COIN().OnChanged.Add(&token, [&shown](Wallet::Coins v) { shown = v; });
    int writes = 0;
    Wallet::Coins written = Coins();
    counter.AddCoin(Owed(60));
    EXPECT_EQ(shown, 1); // the first coin shows as the routine starts
    // After n frames of 1/60 s the labels show one coin at the start plus one per
    // 0.02 s that has passed. Frames that fall on a multiple of 0.02 s are skipped:
    // there the count depends on rounding, not on the rate.
    for (int n = 1; n <= 80; ++n) {
        Frame();
        // Every coin is either in the balance or still owed, never both, never neither.
        ASSERT_EQ(Coins() + Wallet::Owed(), 60) << "after frame " << n;
        ASSERT_LE(Coins(), shown) << "after frame " << n;
        if (Coins() != written) {
            ++writes;
            written = Coins();
        }
        if (n % 6 == 0) continue;
        const int expected = std::min(60, 1 + (5 * n) / 6);
        ASSERT_EQ(shown, expected) << "after frame " << n;
        // The store lags the labels by at most one batch (a quarter second of coins).
        ASSERT_LE(shown - Coins(), 14) << "after frame " << n;
    }
    GameInfo::COIN().OnChanged.RemoveAll(&token);
    EXPECT_EQ(Coins(), 60);
    EXPECT_EQ(Wallet::Owed(), 0);
    EXPECT_EQ(shown, 60);
    // 1.2 s of counting: a write every quarter second and one at the end.
    EXPECT_GE(writes, 4);
    EXPECT_LE(writes, 6);
    EXPECT_FALSE(counter.isAddingCoin);
    EXPECT_EQ(counter.coinRevune, 0);
}

TEST_F(HudCoinCounterTest, ACrashMidCountLeavesTheUnwrittenCoinsOwed) {
    StackAddGoldController& counter = MakeCounter();
    counter.AddCoin(Owed(60));
    Frames(20);
    ASSERT_TRUE(counter.isAddingCoin);
    const Wallet::Coins written = Coins();
    ASSERT_LT(written, 60);
    // What the next start does before anything else: the balance is whole.
    EXPECT_EQ(Wallet::SettleOwed(), 60 - written);
    EXPECT_EQ(Coins(), 60);
    // A counter that was not in fact gone pays nothing twice.
    Seconds(2.0f);
    EXPECT_EQ(Coins(), 60);
    EXPECT_FALSE(counter.isAddingCoin);
}

TEST_F(HudCoinCounterTest, SixtyCoinsTakeOnePointTwoSecondsOfGameTime) {
    StackAddGoldController& counter = MakeCounter();
    counter.AddCoin(Owed(60));
    Seconds(1.15f);
    EXPECT_LT(Coins(), 60);
    EXPECT_TRUE(counter.isAddingCoin);
    Seconds(0.05f);
    Frame();
    EXPECT_EQ(Coins(), 60);
    EXPECT_FALSE(counter.isAddingCoin);
}

TEST_F(HudCoinCounterTest, QueuedPayoutsAreCountedOneAfterTheOther) {
    StackAddGoldController& counter = MakeCounter();
    counter.AddCoin(Owed(5));
    counter.AddCoin(Owed(3));
    EXPECT_EQ(log().Count("AddCoin Routine: 5"), 1);
    EXPECT_EQ(log().Count("AddCoin Routine: 3"), 0);
    EXPECT_EQ(counter.coinStack.size(), 1u);
    EXPECT_EQ(counter.currentCoin, 5);
    // The 5 take 0.1 s; the 3 must not start before.
    Seconds(0.08f);
    EXPECT_EQ(log().Count("AddCoin Routine: 3"), 0);
    EXPECT_LE(Coins(), 5);
    Seconds(0.05f);
    EXPECT_EQ(log().Count("AddCoin Routine: 3"), 1);
    EXPECT_EQ(counter.currentCoin, 3);
    Seconds(0.2f);
    EXPECT_EQ(Coins(), 8);
    EXPECT_EQ(log().CountPrefix("AddCoin Routine: "), 2);
    // Each line is a warning written when its amount starts.
    for (const auto& line : log().Lines()) {
        if (line.text.rfind("AddCoin Routine: ", 0) == 0) {
            EXPECT_EQ(line.level, engine::LogLevel::Warning);
        }
    }
    EXPECT_TRUE(counter.IsIdle());
}

TEST_F(HudCoinCounterTest, AmountsOfZeroOrLessFinishAtOnce) {
    StackAddGoldController& counter = MakeCounter();
    counter.AddCoin(Owed(0));
    counter.AddCoin(Owed(-4));
    counter.AddCoin(Owed(2));
    EXPECT_EQ(log().Count("AddCoin Routine: 0"), 1);
    EXPECT_EQ(log().Count("AddCoin Routine: -4"), 1);
    EXPECT_EQ(log().Count("AddCoin Routine: 2"), 1);
    Seconds(0.1f);
    EXPECT_EQ(Coins(), 2);
}

TEST_F(HudCoinCounterTest, LeavingMidCountCreditsTheRestAndEveryQueuedAmount) {
    SetCoins(100);
    StackAddGoldController& counter = MakeCounter();
    counter.AddCoin(Owed(60));
    counter.AddCoin(Owed(30));
    counter.AddCoin(Owed(9));
    Seconds(0.5f);
    ASSERT_LT(Coins(), 160);
    world().Destroy(counter.gameObject());
    Frame();
    EXPECT_EQ(Coins(), 100 + 60 + 30 + 9);
    EXPECT_EQ(log().CountPrefix("AddCoin Routine: "), 1);
}

TEST_F(HudCoinCounterTest, ASceneChangeCreditsWhatIsPending) {
    SetCoins(7);
    engine::SceneManager::Register("Counting", [](engine::World& w) {
        w.Create("StackAddGoldController").Add<StackAddGoldController>();
    });
    StubScene("MainMenu");
    engine::SceneManager::LoadNow(world(), "Counting");
    ASSERT_TRUE(StackAddGoldController::Instance);
    StackAddGoldController::Instance->AddCoin(Owed(45));
    StackAddGoldController::Instance->AddCoin(Owed(15));
    Seconds(0.3f);
    engine::SceneManager::LoadScene("MainMenu");
    Frame();
    EXPECT_EQ(Loads("MainMenu"), 1);
    EXPECT_FALSE(StackAddGoldController::Instance);
    EXPECT_EQ(Coins(), 7 + 45 + 15);
}

TEST_F(HudCoinCounterTest, TheProgramEndingCreditsWhatIsPending) {
    StackAddGoldController& counter = MakeCounter();
    counter.AddCoin(Owed(50));
    Seconds(0.2f);
    world().Clear();
    EXPECT_EQ(Coins(), 50);
}

TEST_F(HudCoinCounterTest, NothingIsCreditedTwiceAcrossASwitchOffAndOn) {
    StackAddGoldController& counter = MakeCounter();
    counter.AddCoin(Owed(20));
    counter.AddCoin(Owed(10));
    Seconds(0.1f);
    counter.SetEnabled(false);
    EXPECT_EQ(Coins(), 30);
    // The paid amounts stay queued and the busy flag set, as at any switch-off.
    EXPECT_TRUE(counter.isAddingCoin);
    EXPECT_EQ(counter.coinStack.size(), 1u);
    counter.AddCoin(Owed(4)); // arrives while switched off: waits, unpaid
    Seconds(0.2f);
    EXPECT_EQ(Coins(), 30);
    counter.SetEnabled(true);
    EXPECT_EQ(counter.coinRevune, 4 - 1); // counting the 4 has begun
    Seconds(0.5f);
    EXPECT_EQ(Coins(), 34);
    EXPECT_TRUE(counter.IsIdle());
    EXPECT_TRUE(counter.coinStack.empty());
}

TEST_F(HudCoinCounterTest, AnAmountQueuedWhileSwitchedOffIsPaidWhenDestroyed) {
    StackAddGoldController& counter = MakeCounter();
    counter.SetEnabled(false);
    counter.AddCoin(Owed(12));
    EXPECT_EQ(Coins(), 0);
    world().Destroy(counter.gameObject());
    Frame();
    EXPECT_EQ(Coins(), 12);
}

} // namespace
} // namespace hud_test
