/*
 * Checks the fighter's loop of tap, strike or miss, and recovery. Taps go into inputQueue; an idle
 * fighter takes one in Update and goes to Attacking if the front enemy on that side is within
 * reach, or else to Recovery, which lasts about a second and ends by emptying the queue. Many
 * tests call InputManager_OnTapClicked directly, because a tap fed as input reaches the queue only
 * after that frame's update. The scenes have no GameManager, so a death shows up as a log line.
 */
#include <cmath>

#include "combat/CombatFixture.h"
#include "engine/core/Log.h"
#include "game/combat/PlayerAnimation.h"

using namespace brawler;

namespace {

class PlayerTest : public combat_test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Build(false);
        Step(); // Start: the weapon is set up
    }
    float Reach() { return player().AttackRange(); }
};

TEST_F(PlayerTest, ReachIsTheSceneRangePlusTheWeaponRange) {
    EXPECT_FLOAT_EQ(player().DefaultAttackRange, 7.0f);
    EXPECT_FLOAT_EQ(Reach(), 7.0f + WeaponManager::Instance()->CurrentWeapon().Range);
}

struct ReachCase {
    float offset; // distance minus the reach
    PlayerState after;
};

// The comparison is strict: 0.001 inside the reach strikes, while a gap equal to the reach already
// misses.
TEST_F(PlayerTest, FrontEnemyStrictlyWithinReachIsStruckAndExactlyAtReachIsAMiss) {
    const ReachCase cases[] = {
        {-0.001f, PlayerState::Attacking}, {0.0f, PlayerState::Recovery}, {0.001f, PlayerState::Recovery}};
    for (const auto& c : cases) {
        EnemyBase& enemy = Spawn('0', 1, Reach() + c.offset);
        // Exactly at the reach in the test's own arithmetic.
        enemy.transform().SetPosition({player().Position().x + Reach() + c.offset, enemy.transform().position().y});
        player().InputManager_OnTapClicked(1);
        // Update is called alone and not through Step, so the enemy cannot move before the
        // distance is compared.
        player().Update();
        EXPECT_EQ(player().state, c.after) << c.offset;
        // Forced back to Idle so the next case does not wait for the strike or the recovery to
        // end.
        player().state = PlayerState::Idle;
        // Taken off the manager's list as well, or it would stay the front enemy in the next case.
        enemies().RemoveEnemy(enemy);
        world().Destroy(enemy.gameObject());
        Step();
    }
}

TEST_F(PlayerTest, StrikeLandsAtTheAttackDistanceBeforeTheEnemyStrikes) {
    EnemyBase& enemy = Spawn('0', -1, Reach() - 0.5f, 16.0f);
    Tap(-1);
    float distanceAtHit = -1.0f;
    for (int i = 0; i < 60 && enemy.state != EnemyBaseState::Dead; ++i) {
        // Read before each step, so after the loop it holds the gap one frame before the enemy
        // died.
        distanceAtHit = EnemyManager::DistanceToPlayer(enemy);
        Step();
    }
    ASSERT_EQ(enemy.state, EnemyBaseState::Dead);
    EXPECT_NE(player().state, PlayerState::Dead);
    const float strike = player().currentAttackAnimationRange;
    EXPECT_GT(strike, EnemyBase::AttackRange);
    // The blow landed on the first frame the gap was below the strike distance.
    EXPECT_LT(EnemyManager::DistanceToPlayer(enemy), strike);
    // One frame before the blow the enemy was still too far away to strike, so the fighter's
    // longer reach decided the exchange.
    EXPECT_GT(distanceAtHit, EnemyBase::AttackRange);
    EXPECT_TRUE(enemies().GetFrontEnemy(-1) == nullptr);
}

TEST_F(PlayerTest, MissShakesSwingsAndDiscardsTapsQueuedDuringRecovery) {
    engine::LogCapture log;
    Tap(1);
    Step(); // the input manager raises the tap after the fighter's update
    Step(); // the fighter swings at the air
    EXPECT_EQ(player().state, PlayerState::Recovery);
    EXPECT_EQ(log.Count("Shake"), 1);
    ASSERT_NE(parts.player->playerAni->skeAni->state.Current(), nullptr);
    // Taps during the recovery are accepted into the queue, yet none may lead to a swing: the
    // queue is dropped when the recovery ends.
    for (int i = 0; i < 10; ++i) {
        Tap(i % 2 ? 1 : -1);
        Step();
    }
    EXPECT_EQ(player().inputQueue.size(), 10u);
    Frames(49); // 59 frames into the recovery: still off balance
    EXPECT_EQ(player().state, PlayerState::Recovery);
    Frames(3); // just over 1.0 s
    EXPECT_EQ(player().state, PlayerState::Idle);
    EXPECT_TRUE(player().inputQueue.empty());
}

struct SlideCase {
    float dt;
    int frames;
    float slide;
};

TEST_F(PlayerTest, MissLungeOnlyWhileTheRecoveryIsUnderFiftyMilliseconds) {
    // Frames whose accumulated recovery time (this frame included) is below 0.05 s move.
    const SlideCase cases[] = {{0.02f, 5, 4.0f}, {1.0f / 64.0f, 8, 4.6875f}, {0.06f, 2, 0.0f}, {0.05f, 2, 0.0f}};
    for (const auto& c : cases) {
        player().state = PlayerState::Idle;
        PutFighterOnStreet(0.0f);
        player().InputManager_OnTapClicked(1);
        Step(c.dt); // the miss itself
        // Read after the miss, so only the recovery frames are measured.
        const float start = fighter().transform().position().x;
        Frames(c.frames, c.dt);
        EXPECT_NEAR(fighter().transform().position().x - start, c.slide, 1e-3f) << c.dt;
        // Runs for more than 1.1 s, past the end of the recovery, before the next case.
        Frames(int(1.1f / c.dt) + 1, c.dt);
    }
}

TEST_F(PlayerTest, TapsQueuedDuringAStrikeRunInOrderOnePerFrame) {
    // It survives the first blow, so the move to the left enemy comes from the queue and not from
    // an empty side.
    EnemyBase& right = Spawn('1', 1, 3.0f, 0.0f);  // two hits needed
    EnemyBase& left = Spawn('0', -1, 3.5f, 0.0f);
    player().InputManager_OnTapClicked(1);
    player().InputManager_OnTapClicked(-1);
    player().InputManager_OnTapClicked(1);
    Step();
    EXPECT_EQ(player().state, PlayerState::Attacking);
    EXPECT_EQ(player().markedEnemy.Get(), &right);
    // The step took one of the three taps; the others wait until the strike is over.
    EXPECT_EQ(player().inputQueue.size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return player().markedEnemy.Get() == &left; }, 0.5f));
    EXPECT_EQ(player().inputQueue.size(), 1u);
    EXPECT_EQ(player().side, -1);
}

// Sound, shake and turn belong to the first death only. The call to the flow is repeated each
// time, so the manager has to ignore the second one.
TEST_F(PlayerTest, SecondDeathOnlyCallsTheFlowAgain) {
    engine::LogCapture log;
    player().Dead(1);
    EXPECT_EQ(player().state, PlayerState::Dead);
    const auto deathSounds = audio().PlayCount("player_dead_1") + audio().PlayCount("player_dead_2");
    EXPECT_EQ(deathSounds, 1);
    const std::string deathAnimation = player().playerAni->skeAni->state.Current()->Name();
    EXPECT_TRUE(player().playerAni->skeAni->skeleton.flipX); // faces the striker on the right
    player().Dead(-1);
    EXPECT_EQ(audio().PlayCount("player_dead_1") + audio().PlayCount("player_dead_2"), 1);
    EXPECT_TRUE(player().playerAni->skeAni->skeleton.flipX);
    EXPECT_EQ(log.Count("Shake"), 1);
    EXPECT_EQ(log.Count("Player dead without a GameManager in the scene"), 2);
}

// In endless mode the event takes the place of the flow, and a second call is not filtered:
// listeners must cope with repeats.
TEST_F(PlayerTest, EndlessDeathRaisesItsEventOnEveryCall) {
    Logic::IsEndLess = true;
    int raised = 0;
    player().OnPlayerDeadInEndless.Add(this, [&raised] { ++raised; });
    engine::LogCapture log;
    player().Dead(-1);
    player().Dead(-1);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(log.Count("Player dead without a GameManager in the scene"), 0);
}

// The enemy on the right is within reach but does not count for a tap on the left.
TEST_F(PlayerTest, TapOnAnEmptySideIsAMiss) {
    Spawn('0', 1, 3.0f);
    player().InputManager_OnTapClicked(-1);
    Step();
    EXPECT_EQ(player().state, PlayerState::Recovery);
    EXPECT_TRUE(player().markedEnemy.Get() == nullptr);
}

TEST_F(PlayerTest, SwitchedOffFighterStillQueuesButDoesNotAct) {
    Spawn('0', 1, 3.0f);
    player().SetEnabled(false);
    player().InputManager_OnTapClicked(1);
    Frames(3);
    EXPECT_EQ(player().state, PlayerState::Idle);
    // The handler works without Update, so the tap stays queued while the fighter is switched off.
    EXPECT_EQ(player().inputQueue.size(), 1u);
}

// Instance does not keep the fighter alive; it reads null after the destruction, so code using it
// has to check first.
TEST_F(PlayerTest, InstanceReadsAbsentOnceTheFighterIsGone) {
    EXPECT_EQ(Player::Instance.Get(), &player());
    world().Destroy(fighter());
    Step();
    EXPECT_TRUE(Player::Instance.Get() == nullptr);
}

} // namespace
