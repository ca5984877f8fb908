/*
 * Raises the static events of the level flow and the boss duel by hand and checks how the display
 * built by the fixture answers. A result travels as a coin count with a PendingPayout that lives
 * on the test's stack: a dialog that opens takes the amount out of it, otherwise the payout keeps
 * it and pays when it is destroyed. The map and start events and a destroyed display are driven
 * the same way.
 */
#include "game/boss/BossSceneController.h"
#include "game/combat/GameManager.h"
#include "game/core/PendingPayout.h"
#include "game/ui/SelectMapDialog.h"
#include "support/FreshProcess.h"
#include "ui_game/HudSceneFixture.h"

namespace hud_test {
namespace {

using brawler::BossSceneController;
using brawler::GameManager;
using brawler::PendingPayout;

// The level display as the fight drives it: neither the level flow nor the duel knows
// the display; they announce, and the display shows.
class HudFollowsTheFightTest : public HudSceneFixture {
protected:
    // Gives each row of a table its own fixture run inside one test. The references in parts are
    // dropped before TearDown, and the process state is reset before SetUp builds again.
    void StartAfresh() {
        parts = {};
        TearDown();
        testing_support::FreshProcess();
        SetUp();
    }
};

// announce is a plain function pointer, so the lambdas in the table can capture nothing; the
// payout goes by reference because a listener may empty it.
struct ResultCase {
    const char* name;
    bool win;
    bool dialogThere;
    void (*announce)(int coin, PendingPayout& payout);
};

TEST_F(HudFollowsTheFightTest, AnAnnouncedResultOpensItsDialogWhichCountsThePayoutInOnce) {
    const ResultCase cases[] = {
        {"level won", true, true, [](int c, PendingPayout& p) { GameManager::OnWinDue.Invoke(c, p); }},
        {"level lost", false, true, [](int c, PendingPayout& p) { GameManager::OnLoseDue.Invoke(c, p); }},
        {"duel won", true, true, [](int c, PendingPayout& p) { BossSceneController::OnWinDue.Invoke(c, p); }},
        {"duel lost", false, true, [](int c, PendingPayout& p) { BossSceneController::OnLoseDue.Invoke(c, p); }},
        // Without its dialog the display leaves the coins with the fight, which pays
        // them when it goes.
        {"level won, no dialog", true, false, [](int c, PendingPayout& p) { GameManager::OnWinDue.Invoke(c, p); }},
        {"duel lost, no dialog", false, false, [](int c, PendingPayout& p) { BossSceneController::OnLoseDue.Invoke(c, p); }},
    };
    for (const ResultCase& c : cases) {
        SetCoins(0);
        BuildInterface(false);
        if (!c.dialogThere) {
            if (c.win) ui().winDialog = nullptr;
            else ui().loseDialog = nullptr;
        }
        {
            // This scope stands for the life of the fight. With a dialog the amount drops from 12
            // to 0 at the announcement; without one it stays 12 until the destructor pays it.
            PendingPayout payout;
            payout.Decide(12);
            c.announce(12, payout);
            EXPECT_EQ(payout.Amount(), c.dialogThere ? 0 : 12) << c.name;
            if (c.dialogThere) {
                const auto& dialog = c.win ? ui().winDialog->gameObject() : ui().loseDialog->gameObject();
                EXPECT_TRUE(dialog.activeSelf()) << c.name;
                EXPECT_EQ(c.win ? ui().winDialog->coin : ui().loseDialog->coin, 12) << c.name;
            }
            Seconds(2.0f);
        } // the fight goes
        Seconds(0.5f);
        EXPECT_EQ(Coins(), 12) << c.name;
        // Twelve coins and nothing owed together show that the payout was neither lost nor
        // credited twice.
        EXPECT_EQ(brawler::Wallet::Owed(), 0) << c.name;
        StartAfresh();
    }
}

TEST_F(HudFollowsTheFightTest, TheMapOrADirectStartAndTheFightsStartAreShown) {
    BuildInterface(true);
    ASSERT_TRUE(ui().selectMapDialog);
    GameManager::OnLevelMap.Invoke(true);
    EXPECT_TRUE(ui().selectMapDialog->gameObject().activeSelf());
    GameManager::OnLevelMap.Invoke(false);
    EXPECT_FALSE(ui().selectMapDialog->gameObject().activeSelf());
    EXPECT_EQ(log().Count("show top UI"), 0);
    GameManager::OnGameStarted.Invoke();
    EXPECT_EQ(log().Count("show top UI"), 1);
}

TEST_F(HudFollowsTheFightTest, AGoneDisplayHearsNothingMore) {
    BuildInterface(false);
    world().Destroy(ui().gameObject());
    Frame();
    PendingPayout payout;
    payout.Decide(5);
    GameManager::OnWinDue.Invoke(5, payout);
    BossSceneController::OnLoseDue.Invoke(5, payout);
    GameManager::OnGameStarted.Invoke();
    // An untouched amount proves that no handler took the payout.
    EXPECT_EQ(payout.Amount(), 5);
    EXPECT_EQ(log().Count("show top UI"), 0);
}

} // namespace
} // namespace hud_test
