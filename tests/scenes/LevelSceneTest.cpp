/*
 * Plays whole levels through SceneRunner and checks how they end: coins paid, levels unlocked, and
 * input that must not reach the fighter. AutoPlayer stands in for the person at the controls, and
 * its mode can be changed in the middle of a level to force a win or a loss. Progress, coins and
 * the time scale are global, so tests that play several levels wipe the store before each, and a
 * test that pauses the game restores the clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Widget.h"
#include "game/combat/Player.h"
#include "game/ui/GameplayUI.h"
#include "scenes/SceneRunner.h"

using namespace brawler;
using testing_support::SceneRunner;

namespace {

// Turns true as soon as the outcome is known, which can be before ResultSettled, while the coins
// are still being counted.
bool ResultUp() { return GameSetup::Result() != "none"; }

class LevelSceneTest : public ::testing::Test {
protected:
    SceneRunner run;
};

TEST_F(LevelSceneTest, WinningPaysThreePerKillAndUnlocksOnlyTheNewestLevel) {
    struct Case {
        int current;
        int level;
        int expectCurrent;
    };
    // Winning level 1 with 1 reached moves progress to 2; winning the older level 2 with 5 reached
    // leaves it at 5.
    for (const Case c : {Case{1, 1, 2}, Case{5, 2, 5}}) {
        // Removes the coins of the previous round, so the balance can be compared with exactly
        // three per kill.
        engine::SettingsStore::Current().DeleteAll();
        LevelManager::CurrentLevel(c.current);
        AutoPlayer::SetMode("good");
        run.StartLevel(c.level);
        ASSERT_TRUE(run.StepUntil([] { return GameSetup::ResultSettled(); }, 120)) << "level " << c.level;
        EXPECT_EQ(GameSetup::Result(), "win");
        const int kills = GameSetup::Kills();
        EXPECT_GT(kills, 0);
        EXPECT_EQ(GameInfo::COIN().Value(), 3 * kills);
        EXPECT_EQ(LevelManager::CurrentLevel(), c.expectCurrent);
    }
}

TEST_F(LevelSceneTest, LosingPaysTheKillsToo) {
    AutoPlayer::SetMode("good");
    run.StartLevel(2);
    ASSERT_TRUE(run.StepUntil([] { return GameSetup::Kills() >= 2; }, 60));
    // Stops fighting only after two kills, so the level is lost with something to pay out.
    AutoPlayer::SetMode("idle");
    ASSERT_TRUE(run.StepUntil([] { return GameSetup::ResultSettled(); }, 60));
    EXPECT_EQ(GameSetup::Result(), "lose");
    EXPECT_EQ(GameInfo::COIN().Value(), 3 * GameSetup::Kills());
    EXPECT_EQ(LevelManager::CurrentLevel(), 2) << "reached to be played, and not passed";
}

TEST_F(LevelSceneTest, TapsBeforeTheReadyBannerEndsDoNothing) {
    run.StartLevel(1);
    engine::LogCapture log;
    const auto tap = [] { engine::Input::FeedTap({200, 500}); };
    // Taps on every frame of the wait, and the check on game time below ends the loop if the level
    // does not start.
    while (GameManager::Instance && !GameManager::Instance->IsGameStarted) {
        run.Step(tap);
        ASSERT_LT(engine::Time::Now(), 10.0) << "the level never started";
    }
    ASSERT_TRUE(Player::Instance);
    EXPECT_TRUE(Player::Instance->inputQueue.empty());
    EXPECT_EQ(Player::Instance->state, PlayerState::Idle);
    EXPECT_EQ(log.Count("Shake"), 0) << "no miss was swung";
}

TEST_F(LevelSceneTest, ATapOnThePauseButtonNeverStrikes) {
    run.StartLevel(1);
    ASSERT_TRUE(run.StepUntil([] { return GameManager::Instance && GameManager::Instance->IsGameStarted; }, 10));
    run.StepSeconds(0.6f); // the top bar has slid in
    engine::GameObject* pause = engine::EventSystem::FindByName("pauseButton");
    ASSERT_NE(pause, nullptr);
    // Uses the widget's centre on the canvas where there is one, and the plain transform position
    // otherwise.
    const engine::Vec2 at = pause->Get<engine::Widget>() ? pause->Get<engine::Widget>()->CanvasCenter()
                                                         : pause->transform().position();
    engine::LogCapture log;
    // Moves the pointer there before tapping, both within one frame, so the tap arrives with the
    // pointer already over the button.
    run.Step([at] {
        engine::Input::FeedPointerMove(at);
        engine::Input::FeedTap(at);
    });
    run.Step();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the pause dialog is open";
    EXPECT_TRUE(Player::Instance->inputQueue.empty());
    EXPECT_EQ(Player::Instance->state, PlayerState::Idle);
    EXPECT_EQ(log.Count("Shake"), 0);
    // The time scale is global and would otherwise stay at 0 after this test.
    engine::Time::SetTimeScale(1);
}

TEST_F(LevelSceneTest, LeavingDuringTheCountCreditsTheRest) {
    AutoPlayer::SetMode("good");
    run.StartLevel(1);
    ASSERT_TRUE(run.StepUntil(ResultUp, 120));
    // Six frames: long enough to begin the count, short enough that the balance is still below the
    // payout.
    run.StepSeconds(0.1f); // the counter has begun
    const int payout = 3 * GameSetup::Kills();
    ASSERT_LT(GameInfo::COIN().Value(), payout) << "still counting";
    // Only requests the change, which the following step carries out; the part not yet counted
    // must be credited by then.
    engine::SceneManager::LoadScene("MainMenu");
    run.Step();
    EXPECT_EQ(GameInfo::COIN().Value(), payout);
    run.StepSeconds(2);
    EXPECT_EQ(GameInfo::COIN().Value(), payout) << "nothing is paid twice";
}

TEST_F(LevelSceneTest, TheDuelOfLevelTenIsWonByReadingTheArrows) {
    LevelManager::CurrentLevel(10);
    AutoPlayer::SetMode("good");
    run.StartLevel(10);
    ASSERT_TRUE(run.StepUntil([] { return GameSetup::ResultSettled(); }, 200));
    EXPECT_EQ(GameSetup::Result(), "win");
    const int coins = GameInfo::COIN().Value();
    // Passes for multiples of 20, and together with the next check the least accepted balance is
    // 40.
    EXPECT_EQ((coins - 20) % 20, 0) << coins;
    EXPECT_GT(coins, 20);
    EXPECT_EQ(LevelManager::CurrentLevel(), 11);
}

TEST_F(LevelSceneTest, TheKeysPlayerWinsTheDuelAndACrowdLevelWithTheArrowKeysAlone) {
    for (const int level : {10, 3}) {
        // Clears what level 10 left behind, since winning level 3 must end with exactly 4 reached.
        engine::SettingsStore::Current().DeleteAll();
        LevelManager::CurrentLevel(level);
        AutoPlayer::SetMode("keys");
        run.StartLevel(level);
        ASSERT_TRUE(run.StepUntil([] { return GameSetup::ResultSettled(); }, 200)) << level;
        EXPECT_EQ(GameSetup::Result(), "win") << level;
        EXPECT_EQ(LevelManager::CurrentLevel(), level + 1);
    }
}

TEST_F(LevelSceneTest, TheLevelAfterRetryWaitsBehindTheInterstitial) {
    engine::AdsService::SetOutcome(engine::AdsOutcome::Finish);
    AutoPlayer::SetMode("idle");
    run.StartLevel(1);
    ASSERT_TRUE(run.StepUntil([] { return GameSetup::ResultSettled(); }, 60));
    ASSERT_EQ(GameSetup::Result(), "lose");
    run.StepSeconds(1.0f); // the interstitial has loaded
    engine::GameObject* retry = engine::EventSystem::FindByName("refreshButton");
    ASSERT_NE(retry, nullptr);
    ASSERT_TRUE(engine::EventSystem::Click(*retry));
    run.Step();
    ASSERT_TRUE(engine::AdsService::AnyAdShowing());
    run.StepSeconds(0.2f);
    // The level has been loaded again although the advertisement is still up, so the checks below
    // concern the new level, whose result is still none.
    ASSERT_EQ(engine::SceneManager::ActiveScene(), "GamePlay");
    const double frozen = engine::Time::Now();
    // Taps and keys of an impatient player reach nothing under the advertisement.
    for (int i = 0; i < 60; ++i)
        run.Step([] {
            engine::Input::FeedKeyDown(engine::Key::Left);
            engine::Input::FeedTap({200, 500});
        });
    EXPECT_TRUE(engine::AdsService::AnyAdShowing());
    EXPECT_EQ(engine::Time::Now(), frozen);
    ASSERT_TRUE(Player::Instance);
    EXPECT_TRUE(Player::Instance->inputQueue.empty());
    EXPECT_EQ(Player::Instance->state, PlayerState::Idle);
    EXPECT_EQ(GameSetup::Result(), "none");
    ASSERT_TRUE(run.StepUntil([] { return !engine::AdsService::AnyAdShowing(); }, 3.0f));
    run.StepSeconds(1.0f);
    // One second of frames should add about 1.0 to the clock; 0.9 leaves room for the frame in
    // which the game resumes.
    EXPECT_GT(engine::Time::Now(), frozen + 0.9);
}

} // namespace
