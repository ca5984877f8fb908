/*
 * Drives the endless mode frame by frame through a SceneRunner and checks waves, boss chains,
 * defeat, payment and replays. A test stores a wave, loads "Endless" or "EndlessBoss", lets
 * AutoPlayer fight or strikes the fighter down, then steps until a condition holds or its time
 * runs out. "Endless" counts the stored wave up by one when it creates a wave, while "EndlessBoss"
 * fights the stored wave itself, so the two scenes are entered with different numbers for the same
 * wave. The coin sums follow from 15 coins for each wave reached.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widget.h"
#include "game/boss/BossController.h"
#include "game/boss/BossPlayer.h"
#include "game/boss/WaveUI.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/Player.h"
#include "game/core/EndlessRun.h"
#include "game/core/Wallet.h"
#include "game/endless/EndlessBossSceneController.h"
#include "game/endless/EndlessDialog.h"
#include "game/endless/EndlessSceneController.h"
#include "game/endless/EndlessUI.h"
#include "engine/services/ScoreBoards.h"
#include "app/ServiceCommand.h"
#include "scenes/SceneRunner.h"
#include "support/TestNames.h"

using namespace brawler;
using testing_support::SceneRunner;

namespace {

// Reads the wave in the store, which can differ from the one the running game counts with:
// EndlessRun::Wave() gives that one.
int Wave() { return GameInfo::EndlessWave().Value(); }
Wallet::Coins Coins() { return Wallet::Balance(); }
const std::string& Scene() { return engine::SceneManager::ActiveScene(); }

// Searches the world that is current at the time of the call, so a pointer obtained before a scene
// change has to be looked up again after it.
template <class T>
T* Find() {
    return engine::World::Current().FindObjectOfType<T>(true);
}

class EndlessRunTest : public ::testing::Test {
protected:
    // The flag is static and outlives a scene and a test, so it is cleared on both sides: a
    // doubled payout in one test must not colour the next.
    void SetUp() override { EndlessDialog::isX2Coins = 0; }
    void TearDown() override { EndlessDialog::isX2Coins = 0; }

    // A run carried on from a stored wave, as --scene Endless does.
    void Enter(const std::string& scene, int storedWave) {
        GameInfo::EndlessWave().Value(storedWave);
        run.Load(scene);
    }
    // Returns false when the wave has not come within the given seconds of stepping, so callers
    // wrap it in ASSERT_TRUE and stop there instead of checking a run that has not begun.
    bool WaitForWave(int wave, float seconds) {
        return run.StepUntil([wave] { return Wave() == wave; }, seconds);
    }
    // The fighter is struck down by an enemy from the right.
    static void KillFighter() {
        // ASSERT_TRUE needs a function returning void, and on failure it leaves just this helper;
        // the calling test runs on with the failure recorded.
        ASSERT_TRUE(Player::Instance);
        Player::Instance->Dead(1);
    }
    // Gives false both for a missing object and for a click the event system turns down. The extra
    // frame lets the effects of the click take place before the caller looks; the target is not
    // touched after that frame, since the click may have replaced the scene.
    bool Click(const std::string& name) {
        engine::GameObject* target = engine::EventSystem::FindByName(name);
        if (!target) return false;
        const bool clicked = engine::EventSystem::Click(*target);
        run.Step();
        return clicked;
    }

    SceneRunner run;
};

TEST_F(EndlessRunTest, TheFirstWaveBeginsPointEightSecondsAfterTheDrop) {
    // With 0 stored, the first wave created is 1. The time check below compares against the
    // absolute clock, so it counts on the clock starting from zero with this load.
    Enter("Endless", 0);
    engine::LogCapture log;
    ASSERT_TRUE(WaitForWave(1, 5));
    // The drop takes 0.5 s, then the wave waits 0.8 s.
    EXPECT_NEAR(engine::Time::Now(), 1.3, 2.0 * SceneRunner::kDt);
    EXPECT_EQ(log.Count("Create Wave.........."), 1);
    ASSERT_TRUE(EnemyManager::Instance);
    EXPECT_FALSE(EnemyManager::Instance->IsEnemyCleared());
    EXPECT_TRUE(Logic::IsEndLess);
}

// Wave 14 is the last ordinary wave before a boss wave: 13 is stored, 14 is fought, and clearing
// it raises the count to 15 and changes the scene.
TEST_F(EndlessRunTest, ClearingWaveFourteenLeadsToTheBossChain) {
    Enter("Endless", 13);
    AutoPlayer::SetMode("good");
    ASSERT_TRUE(WaitForWave(14, 5));
    // A negative time means not cleared yet. The predicate notes the first frame with no enemies
    // left and keeps that time while it goes on waiting for the scene change, so the difference
    // measured below is the pause between the two, 0.8 s give or take three frames.
    double clearedAt = -1;
    ASSERT_TRUE(run.StepUntil(
        [&clearedAt] {
            if (clearedAt < 0 && EnemyManager::Instance && EnemyManager::Instance->IsEnemyCleared())
                clearedAt = engine::Time::Now();
            return Scene() == "EndlessBoss";
        },
        90));
    EXPECT_EQ(Wave(), 15);
    EXPECT_NEAR(engine::Time::Now() - clearedAt, 0.8, 3.0 * SceneRunner::kDt);
}

TEST_F(EndlessRunTest, BeatingTheChainOfWaveFifteenCarriesOnAtWaveSixteen) {
    Enter("EndlessBoss", 15);
    engine::LogCapture log;
    AutoPlayer::SetMode("good");
    ASSERT_TRUE(run.StepUntil([] { return Scene() == "Endless"; }, 240));
    // Wave 15 queues a single boss, hence one entrance in the log.
    EXPECT_EQ(log.Count("BOSS APEAR DONE!"), 1);
    // The return to "Endless" leaves the count at 15; it turns to 16 when the next wave is
    // created.
    EXPECT_EQ(Wave(), 15);
    ASSERT_TRUE(WaitForWave(16, 5));
    EXPECT_EQ(Coins(), 0) << "the chain pays nothing of its own";
}

struct LineUpCase {
    int wave;
    std::vector<int> bosses; // indices into bossControllers, in queue order
    // Lower end of the first boss's accepted health; the test allows up to 9 more. The values
    // listed below equal 30 + wave / 2 in whole numbers: wave 15 gives 30 + 7 = 37, wave 75 gives
    // 30 + 37 = 67.
    int healthMin;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type; failures then name the wave instead of dumping the bytes of the struct.
void PrintTo(const LineUpCase& c, std::ostream* out) { *out << "wave " << c.wave; }

class EndlessLineUpTest : public EndlessRunTest, public ::testing::WithParamInterface<LineUpCase> {};

// Compares the queue with the scene's own controllers by identity and order, so swapping two
// bosses fails even where their health would match. The health range is checked for the boss at
// the front, and the fighter is expected to enter with 1 health.
TEST_P(EndlessLineUpTest, QueuesTheBossesOfTheWaveWithHealthByTheWave) {
    const LineUpCase c = GetParam();
    Enter("EndlessBoss", c.wave);
    run.Step();
    const auto* chain = Find<EndlessBossSceneController>();
    ASSERT_NE(chain, nullptr);
    ASSERT_EQ(chain->LineUp().size(), c.bosses.size());
    for (std::size_t i = 0; i < c.bosses.size(); ++i) {
        const auto& boss = chain->bossControllers[std::size_t(c.bosses[i])];
        EXPECT_EQ(chain->LineUp()[i].Get(), boss.Get()) << "slot " << i;
        // Every queued boss's portrait is on show from the start.
        ASSERT_TRUE(boss->avatarImage);
        EXPECT_TRUE(boss->avatarImage->gameObject().activeSelf()) << "slot " << i;
    }
    ASSERT_TRUE(chain->currentBoss);
    EXPECT_EQ(chain->currentBoss.Get(), chain->LineUp().front().Get());
    EXPECT_GE(chain->currentBoss->Health(), c.healthMin);
    EXPECT_LE(chain->currentBoss->Health(), c.healthMin + 9);
    EXPECT_EQ(chain->bossPlayer->Health(), 1);
}

// Up to wave 60 one boss stands alone, index 1 and index 0 taking turns; waves 75 and 90 queue
// both, index 0 first.
INSTANTIATE_TEST_SUITE_P(Waves, EndlessLineUpTest,
                         ::testing::Values(LineUpCase{15, {1}, 37}, LineUpCase{30, {0}, 45},
                                           LineUpCase{45, {1}, 52}, LineUpCase{60, {0}, 60},
                                           LineUpCase{75, {0, 1}, 67}, LineUpCase{90, {0, 1}, 75}),
                         [](const ::testing::TestParamInfo<LineUpCase>& info) {
                             return "Wave" + std::to_string(info.param.wave);
                         });

TEST_F(EndlessRunTest, TheFirstFailedRowEndsTheRunAndPaysOnce) {
    Enter("EndlessBoss", 15);
    engine::LogCapture log;
    // An idle fighter fails the first row, and with 1 health that ends the run. Wave 15 pays 15 *
    // 15 = 225.
    AutoPlayer::SetMode("idle");
    ASSERT_TRUE(run.StepUntil([] { return GameSetup::ResultSettled(); }, 30));
    EXPECT_EQ(GameSetup::Result(), "lose");
    EXPECT_EQ(log.Count("SHOW LOSE SHOSE SHOE SHOSE"), 1);
    EXPECT_EQ(Coins(), 225);
    // Both reports of the defeat (the kill event and the call after the row) have
    // come and gone; a late one changes nothing either.
    run.StepSeconds(3);
    auto* chain = Find<EndlessBossSceneController>();
    ASSERT_NE(chain, nullptr);
    // Reports the defeat again and shows the dialog again by hand. Either would raise the 225
    // coins if payment hung on the call instead of on the run being settled already.
    chain->ShowLose();
    Find<EndlessDialog>()->Show();
    run.StepSeconds(3);
    EXPECT_EQ(Coins(), 225);
    EXPECT_EQ(Wave(), 15);
}

TEST_F(EndlessRunTest, TheGameOverButtonsSitInsideThePanel) {
    Enter("Endless", 1);
    AutoPlayer::SetMode("idle");
    ASSERT_TRUE(run.StepUntil([] { return GameSetup::ResultSettled(); }, 60));
    run.StepSeconds(1); // the dialog has scaled in
    engine::GameObject* dialog = engine::EventSystem::FindByName("EndlessDialog");
    ASSERT_NE(dialog, nullptr);
    // All the rectangles are in canvas coordinates, so a button can be compared with the panel
    // whatever their parents are. They are read after the scale-in, as the animation would still
    // be changing them.
    const engine::Rect panel = dialog->FindChild("Panel")->Get<engine::Widget>()->CanvasRect();
    // Clear of the panel's rim, not just inside its rectangle.
    constexpr float kRim = 14.0f;
    for (const char* name : {"x2Button", "homeButton", "replayButton", "shopButton"}) {
        const engine::Rect r = dialog->FindChild(name)->Get<engine::Widget>()->CanvasRect();
        EXPECT_GE(r.x, panel.x + kRim) << name;
        EXPECT_LE(r.x + r.w, panel.x + panel.w - kRim) << name;
        EXPECT_LE(r.y + r.h, panel.y + panel.h - kRim) << name;
    }
}

// Escape on GAME OVER is its home button, as on the level results: the menu, no
// pause dialog over the settled run.
TEST_F(EndlessRunTest, EscapeOnGameOverGoesHome) {
    Enter("Endless", 1);
    AutoPlayer::SetMode("idle");
    ASSERT_TRUE(run.StepUntil([] { return GameSetup::ResultSettled(); }, 60));
    run.StepSeconds(1); // the dialog has scaled in
    // The key goes down before the frame that has to see it and comes up before the wait, so the
    // long stepping that follows doesn't run with Escape held.
    engine::Input::FeedKeyDown(engine::Key::Escape);
    run.Step();
    engine::Input::FeedKeyUp(engine::Key::Escape);
    EXPECT_TRUE(run.StepUntil([] { return Scene() == "MainMenu"; }, 10));
}

// One way for the rewarded video to end and the balance expected after it: 555 stays 555 when it
// is skipped and becomes 1110 when it is watched to the end.
struct DoubleCase {
    const char* outcome;
    int expected;
};

void PrintTo(const DoubleCase& c, std::ostream* out) { *out << "the video ends with " << c.outcome; }

class EndlessDoubleTest : public EndlessRunTest, public ::testing::WithParamInterface<DoubleCase> {};

TEST_P(EndlessDoubleTest, DyingAtWaveThirtySevenPaysFiveHundredFiftyFiveAndTheVideoDoublesItOnce) {
    // Chosen before the scene loads, so it is in force by the time the dialog offers a video. The
    // parsed result is dereferenced unchecked, so a new case must use a word that ParseAdsOutcome
    // knows.
    engine::AdsService::SetOutcome(*engine::ParseAdsOutcome(GetParam().outcome));
    Enter("Endless", 36);
    ASSERT_TRUE(WaitForWave(37, 5));
    KillFighter();
    // The counter pays a coin every 0.02 s.
    ASSERT_TRUE(run.StepUntil([] { return GameSetup::ResultSettled(); }, 20));
    EXPECT_EQ(Coins(), 555);
    auto* dialog = Find<EndlessDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->waveText->text, "WAVE 37");
    // The button can be pressed once a video is ready, and that may take some frames after the
    // result has settled.
    ASSERT_TRUE(run.StepUntil([dialog] { return dialog->x2Button->interactable; }, 10)) << "no video ready";
    ASSERT_TRUE(Click("x2Button"));
    ASSERT_TRUE(run.StepUntil([] { return !engine::AdsService::AnyAdShowing(); }, 60));
    run.StepSeconds(0.5f);
    EXPECT_EQ(Coins(), GetParam().expected);
    EXPECT_EQ(dialog->coinText->text, std::to_string(GetParam().expected));
    EXPECT_EQ(dialog->Doubled(), GetParam().expected == 1110);
    // A skipped video ends the test here. Going on would deliver a reward that this case has not
    // earned.
    if (!dialog->Doubled()) return;
    // A second answer for the same dialog pays nothing more.
    dialog->X2CoinsCallBack();
    EXPECT_EQ(Coins(), 1110);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, EndlessDoubleTest,
                         ::testing::Values(DoubleCase{"finish", 1110}, DoubleCase{"skip", 555}),
                         [](const ::testing::TestParamInfo<DoubleCase>& info) {
                             return testing_support::NamePart(info.param.outcome);
                         });

// Replay from the dialog begins again from nothing: the store goes back to 0 and the next wave is
// 1. The 9 * 15 = 135 coins of the finished run stay in the wallet.
TEST_F(EndlessRunTest, TheDialogsReplayStartsANewRunAtWaveOne) {
    Enter("Endless", 8);
    ASSERT_TRUE(WaitForWave(9, 5));
    KillFighter();
    ASSERT_TRUE(run.StepUntil([] { return GameSetup::ResultSettled(); }, 10));
    ASSERT_TRUE(Click("replayButton"));
    run.Step();
    EXPECT_EQ(Wave(), 0);
    EXPECT_TRUE(Logic::IsEndLess);
    ASSERT_TRUE(WaitForWave(1, 5));
    EXPECT_EQ(Coins(), 135);
}

struct ReplayCase {
    bool waveCleared; // the scene action comes in the pause after a wave, not during one
    int nextWave;
};

void PrintTo(const ReplayCase& c, std::ostream* out) { *out << (c.waveCleared ? "after a wave" : "during a wave"); }

class EndlessSceneReplayTest : public EndlessRunTest, public ::testing::WithParamInterface<ReplayCase> {};

// Replay from the scene, unlike the dialog's, keeps the progress. During wave 7 it brings wave 7
// again; after wave 7 is cleared it goes on to wave 8. No run has ended, so nothing is paid.
TEST_P(EndlessSceneReplayTest, TheSceneActionReplayKeepsTheWavesBeaten) {
    Enter("Endless", 6);
    ASSERT_TRUE(WaitForWave(7, 5));
    if (GetParam().waveCleared) {
        AutoPlayer::SetMode("good");
        ASSERT_TRUE(run.StepUntil([] { return EnemyManager::Instance->IsEnemyCleared(); }, 60));
        // Turned off as soon as the wave is cleared, so the autoplayer doesn't fight on in the
        // reloaded scene and clear the wave that is about to be checked.
        AutoPlayer::SetMode("off");
    }
    Find<EndlessUI>()->Replay();
    run.Step();
    EXPECT_EQ(Scene(), "Endless");
    // The reload replaces the manager, hence the test for an instance first. Enemies being present
    // marks the moment when the new wave has been created and its number can be read.
    ASSERT_TRUE(run.StepUntil([] { return EnemyManager::Instance && !EnemyManager::Instance->IsEnemyCleared(); }, 5));
    EXPECT_EQ(Wave(), GetParam().nextWave);
    EXPECT_EQ(Coins(), 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, EndlessSceneReplayTest,
                         ::testing::Values(ReplayCase{false, 7}, ReplayCase{true, 8}),
                         [](const ::testing::TestParamInfo<ReplayCase>& info) {
                             return info.param.waveCleared ? "AfterAWave" : "DuringAWave";
                         });

TEST_F(EndlessRunTest, RestartingInTheChainFightsTheChainAgain) {
    Enter("EndlessBoss", 30);
    run.StepSeconds(1);
    Find<EndlessUI>()->Replay();
    run.Step();
    EXPECT_EQ(Scene(), "Endless");
    // Replay steps the store back from 30 to 29 and loads "Endless", whose usual count up by one
    // then reaches 30 and leads into the chain again.
    EXPECT_EQ(Wave(), 29);
    ASSERT_TRUE(run.StepUntil([] { return Scene() == "EndlessBoss"; }, 5));
    EXPECT_EQ(Wave(), 30);
}

// Wave 75 is used because it queues two bosses. With the first one down to 1 health a single blow
// beats it, which opens the gap between its death and the second one's entrance.
TEST_F(EndlessRunTest, AFighterAttackEndingWhileTheNextBossEntersMakesNoRow) {
    Enter("EndlessBoss", 75);
    auto* chain = Find<EndlessBossSceneController>();
    ASSERT_NE(chain, nullptr);
    ASSERT_TRUE(run.StepUntil([chain] { return chain->waveUI->isRunning; }, 10));
    BossController* first = chain->currentBoss.Get();
    first->Health(1);
    AutoPlayer::SetMode("good");
    ASSERT_TRUE(run.StepUntil([first] { return first->isDead; }, 10));
    AutoPlayer::SetMode("off");
    ASSERT_NE(chain->currentBoss.Get(), first);
    ASSERT_FALSE(chain->currentBoss->isAppeared);
    // Opened after the first boss has made its entrance, so the single entrance counted at the end
    // belongs to the second.
    engine::LogCapture log;
    // Raises the end of the fighter's attack by hand inside that gap. The boss in charge has not
    // appeared yet, so no row may start for it.
    BossPlayer::OnAttackComplete.Invoke();
    run.Step();
    EXPECT_EQ(log.Count("Load New Wave"), 0);
    EXPECT_FALSE(chain->waveUI->isRunning);
    // The second boss's own entrance brings the next row.
    ASSERT_TRUE(run.StepUntil([chain] { return chain->waveUI->isRunning; }, 10));
    EXPECT_EQ(log.Count("BOSS APEAR DONE!"), 1);
}

TEST_F(EndlessRunTest, ADuelBlowWhileTheBeatenBossFadesStrikesTheNextOne) {
    Enter("EndlessBoss", 75);
    auto* chain = Find<EndlessBossSceneController>();
    ASSERT_NE(chain, nullptr);
    ASSERT_TRUE(run.StepUntil([chain] { return chain->waveUI->isRunning; }, 10));
    BossController* first = chain->currentBoss.Get();
    first->Health(1);
    AutoPlayer::SetMode("good");
    ASSERT_TRUE(run.StepUntil([first] { return first->isDead; }, 10));
    AutoPlayer::SetMode("off");
    BossController* second = chain->currentBoss.Get();
    ASSERT_TRUE(run.StepUntil([second] { return second->isAppeared; }, 10));
    // As on a slow machine, where the fade (counted in frames) outlasts the entrance.
    first->gameObject().SetActive(true);
    const int before = second->Health();
    // Fires the animation's attack event directly, with both bosses active. The blow must reach
    // the current boss, not the beaten one that has been switched on again.
    chain->bossPlayer->skeAni->state.OnEvent.Invoke(chain->bossPlayer->AttackEvent);
    EXPECT_EQ(second->Health(), before - 1);
}

TEST_F(EndlessRunTest, ADeathWhileTheNextWaveIsWaitingEndsTheRunThere) {
    Enter("Endless", 0);
    AutoPlayer::SetMode("good");
    ASSERT_TRUE(WaitForWave(1, 5));
    ASSERT_TRUE(run.StepUntil([] { return EnemyManager::Instance->IsEnemyCleared(); }, 60));
    AutoPlayer::SetMode("off");
    KillFighter();
    KillFighter(); // a second blow reports the death again
    // Far longer than the 0.8 s pause between waves, so a second wave would have come by now if
    // the death had not called it off. The two blows together pay for wave 1 once, 15 coins.
    run.StepSeconds(4);
    EXPECT_EQ(Wave(), 1);
    EXPECT_TRUE(EnemyManager::Instance->IsEnemyCleared()) << "no wave came for a dead fighter";
    EXPECT_EQ(Scene(), "Endless");
    EXPECT_TRUE(GameSetup::ResultSettled());
    EXPECT_EQ(Coins(), 15);
}

// Follows the same 45 coins (3 * 15) from owed to paid: they are owed at the moment of death and,
// once the menu is reached, stand in the balance with nothing left owing.
TEST_F(EndlessRunTest, LeavingBeforeTheDialogShowsStillPaysTheRun) {
    Enter("Endless", 2);
    ASSERT_TRUE(WaitForWave(3, 5));
    KillFighter();
    // Owed in the store from the moment of death: even a crash now loses none of it.
    EXPECT_EQ(Wallet::Owed(), 45);
    run.StepSeconds(0.5f);
    // The pause and quit are refused once the run is over; the menu is not.
    Find<EndlessUI>()->OnPauseButtonClicked();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    Find<EndlessUI>()->GoMainMenu();
    run.StepSeconds(2.5f);
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_EQ(Coins(), 45);
    EXPECT_EQ(Wallet::Owed(), 0);
}

TEST_F(EndlessRunTest, TheMenusEndlessEntryStartsARunAtWaveOne) {
    LevelManager::CurrentLevel(5);
    // A leftover wave that the menu entry must discard: it starts at 0, while loading the scene
    // directly would have carried on from 22.
    GameInfo::EndlessWave().Value(22);
    run.Load("MainMenu");
    run.Step();
    ASSERT_TRUE(Click("arenaButton"));
    ASSERT_TRUE(run.StepUntil([] { return Scene() == "Endless"; }, 10));
    EXPECT_EQ(Wave(), 0);
    ASSERT_TRUE(WaitForWave(1, 5));
}

// Another copy of the game on the same save runs its own endless run and writes its
// waves to the store: this run counts on from its own wave and is paid for it.
TEST_F(EndlessRunTest, ARunIsPaidForItsOwnWavesWhateverAnotherCopyStores) {
    Enter("Endless", 4);
    ASSERT_TRUE(WaitForWave(5, 5));
    GameInfo::EndlessWave().Value(30);  // the other copy's run
    run.StepSeconds(0.5f);
    EXPECT_EQ(EndlessRun::Wave(), 5);
    KillFighter();
    ASSERT_TRUE(run.StepUntil([] { return GameSetup::ResultSettled(); }, 10));
    // Pays 5 waves, not the 30 now in the store, so the payout is taken from the run's own count.
    EXPECT_EQ(Coins(), 5 * EndlessDialog::COIN_PER_WAVE);
}

TEST_F(EndlessRunTest, TheShopButtonOpensTheShopWithTheRunPaid) {
    Enter("Endless", 4);
    ASSERT_TRUE(WaitForWave(5, 5));
    KillFighter();
    ASSERT_TRUE(run.StepUntil([] { return GameSetup::ResultSettled(); }, 10));
    ASSERT_TRUE(Click("shopButton"));
    EXPECT_TRUE(run.StepUntil([this] { return Scene() == "Shop"; }, 3));
    EXPECT_EQ(Coins(), 75);
}

// Each run's wave goes to the endless board as the run ends, whatever comes next in
// the sitting, so the best stays the best.
TEST_F(EndlessRunTest, WavesOneTwelveAndEightInOneSittingKeepABestOfTwelve) {
    Enter("Endless", 0);
    // The best comes in the middle: 12 has to replace 1, and the later 8 must not replace 12. The
    // balance grows from run to run here, so the test looks at the board alone.
    for (const int wave : {1, 12, 8}) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        // Sets the run's own wave one lower, as the scene counts up by one before its first fight.
        EndlessRun::Wave(wave - 1);
        run.Load("Endless");
        ASSERT_TRUE(WaitForWave(wave, 5));
        KillFighter();
        ASSERT_TRUE(run.StepUntil([] { return GameSetup::ResultSettled(); }, 20));
    }
    EXPECT_EQ(engine::ScoreBoards::Best("endless").score, 12);
    std::ostringstream out, err;
    ASSERT_EQ(RunServiceCommand("scores", out, err), 0);
    // The command prints tab-separated fields; the closing tab keeps a score such as 120 from
    // matching.
    EXPECT_NE(out.str().find("endless\t12\t"), std::string::npos) << out.str();
}

} // namespace
