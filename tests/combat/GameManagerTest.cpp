/*
 * Drives GameManager through one fight after another: the drop and banner, the start of a crowd or
 * boss level, and the outcome with its coins, sounds and level unlock. The tests build the scene
 * through the fixture, add result dialogs of their own, let simulated time run, and read the
 * result from the dialogs, the audio counts, the log and LevelManager. Tests that care only for
 * the outcome build with startLevel false and call Win, Lose or the event hub directly. Table
 * tests end each case with StartAfresh, so that no store, world or sound count reaches the next
 * one.
 */
#include "combat/CombatFixture.h"
#include "engine/core/Log.h"
#include "game/boss/BossPlayer.h"
#include "game/boss/BossSceneController.h"
#include "game/ui/GameplayUI.h"
#include "game/ui/LoseDialog.h"
#include "game/ui/WinDialog.h"

using namespace brawler;

namespace {

class GameManagerTest : public combat_test::CombatFixture {
protected:
    // The result dialogs the flow opens, on a display of their own.
    void AddDialogs() {
        engine::GameObject& ui = world().Create("GameplayUI");
        engine::GameObject& win = world().Create("WinDialog");
        engine::GameObject& lose = world().Create("LoseDialog");
        winDialog = &win.Add<WinDialog>();
        loseDialog = &lose.Add<LoseDialog>();
        auto& display = ui.Add<GameplayUI>();
        // Wired before the flush, so the display already has both dialogs when it wakes.
        display.winDialog = winDialog;
        display.loseDialog = loseDialog;
        // Build has flushed its own objects already; these were created later and need a flush of
        // their own before the first step.
        world().FlushAwake();
    }
    // With startLevel false the map counts as shown and the fighter stands on the street, so
    // nothing starts until a test calls for it.
    void BuildLevel(int level, bool startLevel = true) {
        Build(true, startLevel, level);
        AddDialogs();
    }
    int WinSounds() { return audio().PlayCount("win_game"); }
    int LoseSounds() { return audio().PlayCount("lose_game"); }
    // Drop (0.5 s) and the ready banner (1.6 s).
    bool RunUntilStarted() { return StepUntil([this] { return game().IsGameStarted; }, 4.0f); }

    // StartAfresh clears parts but not these two, so read them only after the next AddDialogs has
    // set them for the new world.
    engine::Ref<WinDialog> winDialog;
    engine::Ref<LoseDialog> loseDialog;
};

TEST_F(GameManagerTest, FighterDropsInThenTheBannerStartsTheCrowdLevel) {
    BuildLevel(1);
    EXPECT_FALSE(parts.fighterShadow->activeSelf());
    EXPECT_GT(fighter().transform().position().y, 10.0f);
    // Just past the 0.5 s drop and well inside the 1.6 s banner: the fighter has landed, but the
    // fight has not begun.
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(fighter().transform().position().y, kStreetY);
    EXPECT_TRUE(parts.fighterShadow->activeSelf());
    EXPECT_EQ(audio().PlayCount("ready_go"), 1);
    EXPECT_FALSE(game().IsGameStarted);
    Tap(-1);
    Step();
    EXPECT_TRUE(player().inputQueue.empty()); // taps during the banner do nothing
    engine::LogCapture log;
    ASSERT_TRUE(RunUntilStarted());
    EXPECT_EQ(log.Count("Wave Config : Wave01"), 1);
    EXPECT_FALSE(enemies().IsEnemyCleared());
    EXPECT_TRUE(player().enabled());
    EXPECT_EQ(audio().Music(), "music_fight");
    EXPECT_EQ(game().EnemyDeadCount, 0);
}

TEST_F(GameManagerTest, LevelMapFirstWhenNew) {
    BuildLevel(3, false);
    // Longer than drop and banner together (0.5 + 1.6 = 2.1 s), so a level that started by itself
    // would show here.
    Seconds(3.0f);
    EXPECT_FALSE(game().IsGameStarted);
    EXPECT_GT(fighter().transform().position().y, -5.0f - 10.0f); // untouched
    game().StartGame();
    ASSERT_TRUE(RunUntilStarted());
    EXPECT_EQ(enemies().waveConfig->name, "Wave03");
}

TEST_F(GameManagerTest, BossLevelLoadsNoWavesAndSwitchesTheFighterOff) {
    // Level 20 is a boss level. The scene is built first because BossPlayer is added to the
    // fighter that Build creates.
    auto& duel = [this]() -> BossPlayer& {
        Build(true, true, 20);
        return fighter().Add<BossPlayer>();
    }();
    // BossPlayer came after the flush inside Build, so it is woken here, before the flow is given
    // it.
    world().FlushAwake();
    parts.gameManager->bossPlayer = duel;
    AddDialogs();
    engine::LogCapture log;
    ASSERT_TRUE(RunUntilStarted());
    EXPECT_EQ(log.CountPrefix("Wave Config"), 0);
    EXPECT_FALSE(enemies().waveConfig.has_value());
    EXPECT_FALSE(player().enabled());
    EXPECT_TRUE(duel.enabled());
    EXPECT_EQ(audio().Music(), "music_boss");
    // The handler is called directly, past the real input, so even a tap that reaches the
    // switched-off fighter must leave it idle.
    player().InputManager_OnTapClicked(1);
    Frames(5);
    EXPECT_EQ(player().state, PlayerState::Idle);
}

// The flow does not run the duel: it announces a boss level, which the scene's duel
// controller takes over; a boss level without one is an error.
TEST_F(GameManagerTest, ABossLevelIsAnnouncedToTheScenesDuelController) {
    for (const bool withController : {true, false}) {
        Build(true, true, 20);
        int announced = 0;
        {
            // The lease and the log live in this inner block so that both end before StartAfresh;
            // the callback also refers to the local counter, which must outlive it.
            const engine::Subscription lease = GameManager::OnBossLevel.Subscribe([&announced] { ++announced; });
            // Assigned before AddDialogs, whose flush also wakes the controller.
            if (withController) game().bossSceneController = &world().Create("Duel").Add<BossSceneController>();
            AddDialogs();
            engine::LogCapture log;
            ASSERT_TRUE(RunUntilStarted());
            // Without a controller the event is not raised at all: this subscriber hears nothing
            // and the log gets the error instead.
            EXPECT_EQ(announced, withController ? 1 : 0);
            EXPECT_EQ(log.Count("BossSceneController Null"), withController ? 0 : 1);
            // The controller took the level over: with no boss of its own it says so.
            EXPECT_EQ(log.Count("Boss null"), withController ? 1 : 0);
        }
        StartAfresh();
    }
}

struct PayCase {
    int kills;
    bool win;
    int coins;
};

TEST_F(GameManagerTest, EveryKillPaysThreeCoinsWonOrLost) {
    const PayCase cases[] = {{7, true, 21}, {7, false, 21}, {0, false, 0}};
    for (const auto& c : cases) {
        BuildLevel(1, false);
        // Soul is set by hand in place of real kills: 7 of them pay 7 * 3 = 21 coins whichever way
        // the level ends.
        game().Soul = c.kills;
        if (c.win) game().Win();
        else game().Lose();
        Seconds(1.9f);
        EXPECT_EQ(c.win ? winDialog->coin : loseDialog->coin, c.coins) << c.kills;
        StartAfresh();
    }
}

// choice is the level fought, current the newest one reached before the win, and after what must
// be stored once it is won.
struct UnlockCase {
    int choice;
    int current;
    int after;
};

TEST_F(GameManagerTest, WinningTheNewestLevelUnlocksTheNext) {
    // Only a win on the newest level moves it: 12 of 12 gives 13, a replay of 5 leaves 12, and 50
    // is the last level, so it stays.
    const UnlockCase cases[] = {{12, 12, 13}, {5, 12, 12}, {50, 50, 50}, {1, 1, 2}};
    for (const auto& c : cases) {
        BuildLevel(c.choice, false);
        // Build unlocks only as far as the chosen level, so a replay such as 5 with 12 reached
        // needs the newest level set here.
        LevelManager::CurrentLevel(c.current);
        game().Win();
        EXPECT_EQ(LevelManager::CurrentLevel(), c.after) << c.choice;
        StartAfresh();
    }
}

// Another copy of the game on the same save chooses its own level (and may win it)
// while this one fights: this copy's win is decided for the level it fights, against
// the stored current level.
TEST_F(GameManagerTest, AWinUnlocksByTheLevelFoughtWhateverAnotherCopyChose) {
    struct Case {
        int fought;
        int current;
        int otherChoice;
        int otherCurrent;  // what the other copy's own win left stored; 0: nothing
        int after;
    };
    const Case cases[] = {
        {3, 3, 1, 0, 4},   // the other copy starts level 1 meanwhile
        {3, 3, 3, 4, 4},   // both won level 3: it opens level 4 once
        {3, 3, 7, 9, 9},   // the other copy got further: never lowered
    };
    for (const Case& c : cases) {
        LevelManager::CurrentLevel(c.current);
        BuildLevel(c.fought);
        ASSERT_TRUE(RunUntilStarted());
        // Written under the raw keys, past LevelManager, as another process sharing the save would
        // do it.
        engine::SettingsStore::Current().SetInt("LevelManager_ChoiceLevel", c.otherChoice);
        if (c.otherCurrent) engine::SettingsStore::Current().SetInt("LevelManager_CurrentLevel", c.otherCurrent);
        // The stored level rises only if it still equals the level fought: 3 against 3 gives 4,
        // while 3 against a stored 4 or 9 changes nothing.
        game().Win();
        EXPECT_EQ(LevelManager::CurrentLevel(), c.after) << c.fought << " against " << c.otherChoice;
        EXPECT_EQ(LevelManager::ChoiceLevel(), c.fought) << "this copy's choice stands";
        StartAfresh();
    }
}

TEST_F(GameManagerTest, ResultDialogOpensAfterOnePointEightSecondsAndNotDuringAPause) {
    BuildLevel(1, false);
    game().Soul = 2;
    game().Win();
    Seconds(1.0f);
    // The delay runs on scaled time, so the five paused seconds add nothing: 1.0 + 0.7 = 1.7 s is
    // still too early, and 0.15 more passes 1.8 s.
    engine::Time::SetTimeScale(0.0f);
    Seconds(5.0f);
    EXPECT_EQ(WinSounds(), 0);
    EXPECT_EQ(winDialog->coin, 0);
    engine::Time::SetTimeScale(1.0f);
    Seconds(0.7f);
    EXPECT_EQ(WinSounds(), 0);
    Seconds(0.15f);
    EXPECT_EQ(WinSounds(), 1);
    EXPECT_EQ(winDialog->coin, 6);
}

TEST_F(GameManagerTest, OutcomeIsDecidedOnce) {
    struct Case {
        const char* first;
        const char* second;
    };
    const Case cases[] = {{"win", "lose"}, {"lose", "win"}, {"win", "win"}, {"lose", "lose"}};
    for (const auto& c : cases) {
        BuildLevel(4, false);
        LevelManager::CurrentLevel(4);
        game().Soul = 3;
        auto call = [this](const std::string& what) {
            if (what == "win") game().Win();
            else game().Lose();
        };
        call(c.first);
        game().Soul = 5; // a late kill pays nothing more
        call(c.second);
        // Longer than two delays of 1.8 s, so a second dialog would have opened by now even if it
        // were queued behind the first.
        Seconds(4.0f);
        const bool won = std::string(c.first) == "win";
        EXPECT_EQ(WinSounds(), won ? 1 : 0) << c.first << c.second;
        EXPECT_EQ(LoseSounds(), won ? 0 : 1) << c.first << c.second;
        EXPECT_EQ(won ? winDialog->coin : loseDialog->coin, 9);
        EXPECT_EQ(LevelManager::CurrentLevel(), won ? 5 : 4);
        StartAfresh();
    }
}

TEST_F(GameManagerTest, SecondDeathOfTheFighterDoesNotLoseTwice) {
    BuildLevel(2, false);
    game().Soul = 1;
    engine::LogCapture log;
    player().Dead(1);
    // The second death still gets as far as Lose, which turns it away and logs it; the log count
    // below relies on that.
    player().Dead(-1);
    Seconds(2.0f);
    EXPECT_EQ(LoseSounds(), 1);
    EXPECT_EQ(loseDialog->coin, 3);
    EXPECT_EQ(log.Count("Level outcome already decided; Lose ignored"), 1);
}

TEST_F(GameManagerTest, BlowAndStrikeInTheSameFrameOpenOneDialog) {
    BuildLevel(1);
    ASSERT_TRUE(RunUntilStarted());
    // The last enemy of the last wave dies, and another strikes, in one frame.
    enemies().waveIndex = enemies().waveConfig->Max;
    // Copied out first, because RemoveEnemy changes the very lists that would otherwise be walked.
    std::vector<EnemyBase*> wave;
    for (const auto& e : enemies().leftEnemies) wave.push_back(e.Get());
    for (const auto& e : enemies().rightEnemies) wave.push_back(e.Get());
    ASSERT_GE(wave.size(), 2u);
    // Spawned after the copy was taken, so the clearing loop below leaves it alive to strike.
    EnemyBase& striker = Spawn('0', 1, 1.0f);
    // One enemy left in the last wave makes the next death the winning one. The loop starts at 1
    // to keep wave[0] for it.
    enemies().enemyInWaveNumber = 1;
    for (std::size_t i = 1; i < wave.size(); ++i) {
        enemies().RemoveEnemy(*wave[i]);
        world().Destroy(wave[i]->gameObject());
    }
    // No step lies between the blow and the strike, so both fall in one frame; the blow comes
    // first and its win stands.
    wave.front()->Dead();
    enemies().EnemyAttack(striker);
    Seconds(2.0f);
    EXPECT_EQ(WinSounds() + LoseSounds(), 1);
    EXPECT_EQ(WinSounds(), 1);
}

TEST_F(GameManagerTest, KillsCountTowardsEnemyNumberWhenSet) {
    BuildLevel(1, false);
    enemies().EnemyNumber = 2;
    engine::LogCapture log;
    // The event alone counts as a kill, with no enemy behind it; the second one reaches
    // EnemyNumber and decides the level.
    Dispatcher::PostEvent(EventID::EnemyDead, nullptr);
    EXPECT_FALSE(game().OutcomeDecided());
    Dispatcher::PostEvent(EventID::EnemyDead, nullptr);
    EXPECT_TRUE(game().OutcomeDecided());
    EXPECT_EQ(log.Count("Enemy Dead"), 2);
    EXPECT_EQ(game().Soul, 2);
}

TEST_F(GameManagerTest, HubListenerGoesWithTheScene) {
    BuildLevel(1, false);
    // Other parts may listen to the same event, so the test looks for one listener fewer, not for
    // none.
    const auto before = Dispatcher::ListenerCount(EventID::EnemyDead);
    world().Destroy(game().gameObject());
    Step();
    EXPECT_EQ(Dispatcher::ListenerCount(EventID::EnemyDead), before - 1);
    EXPECT_TRUE(GameManager::Instance.Get() == nullptr);
}

} // namespace
