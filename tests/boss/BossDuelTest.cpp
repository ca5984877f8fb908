/*
 * Plays the whole boss duel through its scene controller: entrance, arrow rows, attacks on both
 * sides, and the win or loss with its payout. Input goes in as taps and keys, or straight into the
 * bar. A completed row makes the fighter attack, and a failed one makes the boss attack; then the
 * next row starts until one side is dead. Tests wait for the bar to be running before they enter
 * anything, because it ignores input before that. The events of the bar and the fighter are
 * static, so handlers bound to a test have to be removed again.
 */
#include <functional>
#include <vector>

#include "boss/BossFixture.h"
#include "engine/core/Log.h"

using namespace brawler;
using boss_test::BarEvents;

namespace {

// The whole duel of a boss level, from StartBossGame to the result.
class BossDuelTest : public boss_test::BossFixture {
protected:
    // The stored progress is set before BuildDuel, which unlocks up to the chosen level and
    // selects it. The default of 50 puts progress above the levels that the tests usually choose.
    void StartAt(int level, int currentLevel = 50) {
        LevelManager::CurrentLevel(currentLevel);
        BuildDuel(level);
        StartDuel();
    }
    // Six seconds must cover the boss's entrance and the pause of 1.5 seconds that follows it.
    bool WaitFirstRow() {
        return StepUntil([&] { return bar().isRunning; }, 6.0f);
    }
    // Taps the running row the right way, one arrow a frame.
    void PlayRow() {
        // The loop index only limits the number of taps. The arrow is picked by the bar's own
        // inputCount, so each tap answers the arrow that is really next, and the loop stops as
        // soon as the row has ended.
        for (std::size_t i = 0; i < bar().waveButtons.size() && bar().isRunning; ++i) {
            Tap(bar().waveButtons[std::size_t(bar().inputCount)]->Side);
            Step();
        }
    }
    bool WaitRow() { return StepUntil([&] { return bar().isRunning; }, 6.0f); }
    int Plays(const std::string& clip) { return audio().PlayCount(clip); }
};

struct BossCase {
    int level;
    int boss;
    int health;
};

TEST_F(BossDuelTest, TheLevelChoosesTheBossAndItsHealth) {
    // The bosses alternate every ten levels, starting with boss 1 at level 10, and health is the
    // level plus 30: level 20 gives boss 0 with 20 + 30 = 50.
    const BossCase cases[] = {{10, 1, 40}, {20, 0, 50}, {30, 1, 60}, {40, 0, 70}, {50, 1, 80}};
    for (const auto& c : cases) {
        BuildDuel(c.level);
        duel().InitBoss();
        EXPECT_EQ(duel().currentBoss, duel().bosses[std::size_t(c.boss)]) << c.level;
        EXPECT_EQ(duel().currentBoss->Health(), c.health) << c.level;
        EXPECT_EQ(duel().currentBoss->healthMax, c.health) << c.level;
        EXPECT_FLOAT_EQ(duel().currentBoss->healthImage->fillAmount, 1.0f);
        Rebuild();
    }
}

TEST_F(BossDuelTest, TheDuelShowsTheBossAndStartsTheFirstRowAfterTheEntrance) {
    StartAt(10);
    EXPECT_TRUE(boss(1).gameObject().activeSelf());
    EXPECT_FALSE(boss(0).gameObject().activeSelf());
    EXPECT_TRUE(duel().bossUI->activeSelf());
    // A copy of the row that exists before the entrance. The comparison below shows that the first
    // run uses this row and does not draw a new one.
    const auto firstRow = bar().waveButtons;
    ASSERT_TRUE(StepUntil([&] { return boss(1).isAppeared; }, 5.0f));
    // The boss's own flag comes first. The duel sets its flag only when the first row starts, 1.5
    // seconds later.
    EXPECT_FALSE(duel().isBossAppered);
    // Taps during the entrance reach the bar, which ignores them.
    Tap(1);
    Step();
    EXPECT_EQ(bar().inputCount, 0);
    const double appeared = engine::Time::Now();
    ASSERT_TRUE(WaitFirstRow());
    EXPECT_NEAR(engine::Time::Now() - appeared, 1.5, 2.0 * kDt);
    EXPECT_TRUE(duel().isBossAppered);
    EXPECT_EQ(bar().waveButtons, firstRow);
    EXPECT_EQ(Plays("wave_quickly"), 1);
}

struct TapCase {
    float x;
    bool overUi;
    int side; // 0: not passed on
};

TEST_F(BossDuelTest, TapsAreSidesOfTheScreenUnlessTheyLandOnTheInterface) {
    StartAt(10);
    ASSERT_TRUE(WaitFirstRow());
    // A stopped time bar keeps the rows from running out while the cases are tried.
    bar().Speed = 0.0f;
    // The halves meet at x = 640, and 640 itself already belongs to the right one.
    const TapCase cases[] = {
        {639.9f, false, -1}, {640.0f, false, 1}, {0.0f, false, -1}, {1279.0f, false, 1}, {200.0f, true, 0}};
    for (const auto& c : cases) {
        // Every case needs a fresh running row, since one wrong tap ends a row and inputCount must
        // start from 0.
        bar().LoadData(bar().mWave);
        bar().Run();
        const int expected = bar().waveButtons.front()->Side;
        engine::Input::SetUiHitTest([&](engine::Vec2) { return c.overUi; });
        engine::Input::FeedPointerMove({c.x, 400.0f});
        engine::Input::FeedTap({c.x, 400.0f});
        Step();
        engine::Input::SetUiHitTest(nullptr);
        if (c.side == 0) {
            EXPECT_EQ(bar().inputCount, 0) << c.x;
            continue;
        }
        EXPECT_EQ(bar().inputCount, 1) << c.x;
        // The arrows are random, so the side of the tap is judged against the first arrow. A right
        // tap on a left arrow is marked as Fail, yet still counts as one input, which proves that
        // it reached the bar with the right side.
        const WaveButtonType want = c.side == expected ? WaveButtonType::Correct : WaveButtonType::Fail;
        EXPECT_EQ(bar().waveButtons.front()->Type, want) << c.x;
    }
}

struct KeyCase {
    engine::Key key;
    int side;
};

TEST_F(BossDuelTest, TheStrikeKeysEnterTheRowAsTheHalvesOfTheScreenDo) {
    StartAt(10);
    ASSERT_TRUE(WaitFirstRow());
    bar().Speed = 0.0f;
    const KeyCase cases[] = {{engine::Key::Left, -1}, {engine::Key::A, -1}, {engine::Key::Right, 1}, {engine::Key::D, 1}};
    for (const auto& c : cases) {
        bar().LoadData(bar().mWave);
        bar().Run();
        // Read before the key goes in, because the row's first arrow decides whether this key is
        // correct or a failure.
        const int expected = bar().waveButtons.front()->Side;
        engine::Input::FeedKeyDown(c.key);
        engine::Input::FeedKeyUp(c.key);
        Step();
        EXPECT_EQ(bar().inputCount, 1) << engine::KeyName(c.key);
        const WaveButtonType want = c.side == expected ? WaveButtonType::Correct : WaveButtonType::Fail;
        EXPECT_EQ(bar().waveButtons.front()->Type, want) << engine::KeyName(c.key);
    }
}

TEST_F(BossDuelTest, KeysPlayAWholeRowAndAPausedDuelHearsNone) {
    StartAt(10);
    ASSERT_TRUE(WaitFirstRow());
    bar().Speed = 0.0f;
    // A time scale of zero is the pause: the key pressed now must not reach the row, even though
    // the row is running.
    engine::Time::SetTimeScale(0.0f);
    engine::Input::FeedKeyDown(engine::Key::Left);
    Step();
    EXPECT_EQ(bar().inputCount, 0);
    engine::Time::SetTimeScale(1.0f);
    int completed = 0;
    // The counter's address serves as the subscriber key, so Remove can find this handler again
    // before the local goes out of scope.
    WaveUI::OnInputComplete.Add(&completed, [&] { ++completed; });
    const std::size_t arrows = bar().waveButtons.size();
    for (std::size_t i = 0; i < arrows; ++i) {
        const engine::Key key = bar().waveButtons[i]->Side < 0 ? engine::Key::Left : engine::Key::Right;
        engine::Input::FeedKeyDown(key);
        engine::Input::FeedKeyUp(key);
        Step();
    }
    WaveUI::OnInputComplete.Remove(&completed);
    EXPECT_EQ(completed, 1);
}

TEST_F(BossDuelTest, ATouchThatBeginsOnTheInterfaceIsLoggedAndGoesNoFurther) {
    StartAt(10);
    ASSERT_TRUE(WaitFirstRow());
    engine::LogCapture log;
    engine::Input::SetUiHitTest([](engine::Vec2) { return true; });
    // Touch and tap are fed for the same frame and the same point. The log must show one line and
    // the row must stay untouched.
    engine::Input::FeedTouch(0, engine::TouchPhase::Began, {300.0f, 400.0f});
    engine::Input::FeedTap({300.0f, 400.0f});
    Step();
    EXPECT_EQ(log.Count("Touched the UI"), 1);
    EXPECT_EQ(bar().inputCount, 0);
}

TEST_F(BossDuelTest, TheFightersHealthBeforeTheBlowChoosesTheBossAttack) {
    StartAt(20);
    ASSERT_TRUE(WaitFirstRow());
    BossController& b = boss(0);
    fighter().Health(2);
    // Sides are -1 and 1, so the negated side is always the wrong answer. The boss starts its
    // attack within this call, which is why the animation can be checked without a step.
    bar().PlayerInput(-bar().waveButtons.front()->Side);
    EXPECT_NE(b.ani()->Current()->Name(), "finish");
    EXPECT_EQ(b.ani()->Current()->Name().rfind("attack_", 0), 0u);
    EXPECT_TRUE(duel().bossUI->activeSelf());
    ASSERT_TRUE(WaitRow());
    // The blow has landed by the time the next row runs. With one heart left, the next failure
    // brings the finishing attack and hides the interface at once.
    EXPECT_EQ(fighter().Health(), 1);
    bar().PlayerInput(-bar().waveButtons.front()->Side);
    EXPECT_EQ(b.ani()->Current()->Name(), "finish");
    EXPECT_FALSE(duel().bossUI->activeSelf());
}

TEST_F(BossDuelTest, ALostDuelOpensItsDialog38SecondsAfterTheThirdFailure) {
    StartAt(10);
    BarEvents events;
    // Nothing is tapped: every row runs out.
    ASSERT_TRUE(StepUntil([&] { return events.failed == 3; }, 30.0f));
    const double third = engine::Time::Now();
    // Two blows have landed, 3 - 2 = 1, and the third is only starting when the third failure is
    // counted.
    EXPECT_EQ(fighter().Health(), 1);
    EXPECT_FALSE(duel().bossUI->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return Plays("lose_game") > 0; }, 6.0f));
    EXPECT_NEAR(engine::Time::Now() - third, 3.8, 2.0 * kDt);
    EXPECT_EQ(fighter().Health(), 0);
    EXPECT_EQ(duel().AttackCorrect, 0);
    // A lost duel still pays the base of 20, with no completed attack added to it.
    EXPECT_EQ(duel().Payout(), 20);
    EXPECT_EQ(events.failed, 3);
    EXPECT_EQ(LevelManager::CurrentLevel(), 50);
}

struct PayoutCase {
    int choice, current;
    int currentAfter;
};

TEST_F(BossDuelTest, AWonDuelPays20PerCompletedAttackWithoutTheKillingBlow) {
    // Winning the level that is also the current one moves progress from 10 to 11; winning level
    // 20 with progress at 30 leaves 30.
    const PayoutCase cases[] = {{10, 10, 11}, {20, 30, 30}};
    for (const auto& c : cases) {
        StartAt(c.choice, c.current);
        BossController& b = *duel().currentBoss;
        ASSERT_TRUE(WaitFirstRow());
        // Lowered after the entrance so that a few rows are enough, but not so far that the first
        // attack kills.
        b.SetHealth(6);
        BarEvents events;
        int attacksDone = 0;
        const auto counter = [&] { ++attacksDone; };
        BossPlayer::OnAttackComplete.Add(this, counter);
        engine::LogCapture log;
        while (!b.isDead) {
            ASSERT_TRUE(WaitRow());
            PlayRow();
            // First the played row must have stopped, then either the boss is dead or the next row
            // runs. Without the first wait, the second could take the old row for the new one.
            ASSERT_TRUE(StepUntil([&] { return b.isDead || !bar().isRunning; }, 1.0f));
            ASSERT_TRUE(StepUntil([&] { return b.isDead || bar().isRunning; }, 3.0f));
        }
        // Longer than the 1.8 seconds between the boss's death and the win dialog.
        Seconds(2.0f);
        BossPlayer::OnAttackComplete.RemoveAll(this);
        // Every matched row became an attack; the one that killed the boss is not paid.
        EXPECT_GE(events.completed, 2);
        EXPECT_EQ(events.failed, 0);
        // The killing attack also plays to its end and raises the event, but it does not raise
        // AttackCorrect. With three completed rows, two are paid: 20 * 2 + 20 = 60.
        EXPECT_EQ(attacksDone, events.completed);
        EXPECT_EQ(duel().AttackCorrect, events.completed - 1);
        EXPECT_EQ(duel().Payout(), 20 * (events.completed - 1) + 20);
        EXPECT_EQ(log.Count("WINNNNNNNNNN!"), 0);
        EXPECT_FALSE(duel().currentBoss);
        EXPECT_FALSE(duel().bossUI->activeSelf());
        EXPECT_EQ(Plays("win_game"), 1);
        EXPECT_EQ(LevelManager::CurrentLevel(), c.currentAfter) << c.choice;
        Rebuild();
    }
}

TEST_F(BossDuelTest, TheWinDialogFollowsTheBossDeathAfter18Seconds) {
    StartAt(20);
    ASSERT_TRUE(WaitFirstRow());
    BossController& b = boss(0);
    int dead = 0;
    b.OnDead.Add(this, [&] { ++dead; });
    // One point of health makes the first hit of the attack deadly, so no attack is paid and the
    // payout is the base of 20.
    b.SetHealth(1);
    PlayRow();
    ASSERT_TRUE(StepUntil([&] { return dead == 1; }, 2.0f));
    const double died = engine::Time::Now();
    ASSERT_TRUE(StepUntil([&] { return Plays("win_game") > 0; }, 3.0f));
    EXPECT_NEAR(engine::Time::Now() - died, 1.8, 2.0 * kDt);
    EXPECT_EQ(duel().Payout(), 20);
    // The dead boss fades out and leaves the street.
    ASSERT_TRUE(StepUntil([&] { return !b.gameObject().activeSelf(); }, 3.0f));
}

TEST_F(BossDuelTest, TheControllerLetsGoOfTheStaticEventsWhenItGoes) {
    // The counts are taken before the duel is built and compared as differences, so the test does
    // not depend on what else may be subscribed.
    const std::size_t fail = WaveUI::OnInputFail.Count(), complete = WaveUI::OnInputComplete.Count();
    const std::size_t attack = BossPlayer::OnAttackComplete.Count();
    StartAt(10);
    EXPECT_EQ(WaveUI::OnInputFail.Count(), fail + 1);
    world().Destroy(duel().gameObject());
    // The step lets the destruction take effect. A handler left behind would be called on a
    // controller that no longer exists.
    Step();
    EXPECT_EQ(WaveUI::OnInputFail.Count(), fail);
    EXPECT_EQ(WaveUI::OnInputComplete.Count(), complete);
    EXPECT_EQ(BossPlayer::OnAttackComplete.Count(), attack);
}

TEST_F(BossDuelTest, AHugeStoredLevelFightsTheLastBossWithoutOverflow) {
    BuildDuel(50);
    // A save edited by hand: both levels at the top of the int range.
    engine::SettingsStore::Current().SetInt("LevelManager_CurrentLevel", 2147483647);
    engine::SettingsStore::Current().SetInt("LevelManager_ChoiceLevel", 2147483647);
    duel().InitBoss();
    ASSERT_TRUE(duel().currentBoss);
    EXPECT_EQ(duel().currentBoss.Get(), &boss(1));
    // Adding to the stored 2147483647 would overflow an int, so the health has to come from the
    // highest level instead.
    EXPECT_EQ(duel().currentBoss->Health(), LevelManager::MaxLevel + BossSceneController::HEALTH_OVER_LEVEL);
}

} // namespace
