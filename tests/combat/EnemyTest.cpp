/*
 * Follows single enemies from their first frame to their death in a built combat scene: strike
 * range, reach mark, run animation, mirroring, and the special reactions of the second and third
 * kinds to a hit. Tests spawn an enemy, step once so that it starts running, then place or hit it
 * and watch its state and the fighter's. Speed is mostly zero, so that distances change just when
 * the test or the reaction under test changes them. A strike ends in the fighter's death, which is
 * how the tests recognise one.
 */
#include <cmath>

#include "combat/CombatFixture.h"
#include "engine/core/Log.h"
#include "game/combat/Enemy02.h"
#include "game/combat/Enemy03.h"
#include "game/combat/EnemyChangeColor.h"

using namespace brawler;

namespace {

class EnemyTest : public combat_test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Build(true); // level map "shown": the flow waits, Lose() is observable
        Step();
    }
    // Puts the enemy at exactly that distance from the fighter's body bone.
    void Place(EnemyBase& enemy, float distance) {
        // Side() gives the sign: distance 3 on side -1 lands at the body bone's x minus 3. The
        // height is kept.
        enemy.transform().SetPosition(
            {player().Position().x + float(enemy.Side()) * distance, enemy.transform().position().y});
    }
    // Frozen means idle with the animation stopped. That is stronger than StopAllEnemies, after
    // which an enemy still runs. An enemy without an animation state does not count as frozen.
    static bool Frozen(const EnemyBase& e) {
        return e.state == EnemyBaseState::Idle && e.aniState() && e.aniState()->timeScale == 0.0f;
    }
};

TEST_F(EnemyTest, StrikesOnlyWhenStrictlyNearerThanOnePointEight) {
    struct Case {
        float distance;
        bool strikes;
    };
    // The limit itself does not strike. The striking case stands last because it kills the
    // fighter, which would spoil any case after it.
    const Case cases[] = {{1.8f, false}, {1.8001f, false}, {1.7999f, true}};
    for (const auto& c : cases) {
        EnemyBase& enemy = Spawn('0', 1, 5.0f, 0.0f);
        Step(); // Start: running
        Place(enemy, c.distance);
        Step();
        EXPECT_EQ(enemy.state == EnemyBaseState::Attacking, c.strikes) << c.distance;
        EXPECT_EQ(player().state == PlayerState::Dead, c.strikes) << c.distance;
        // Clears the street so that the next case is decided by its own enemy alone.
        enemies().RemoveEnemy(enemy);
        world().Destroy(enemy.gameObject());
        Step();
    }
}

TEST_F(EnemyTest, ReachMarkIsWhiteExactlyWhileWithinTheFightersReach) {
    EnemyBase& enemy = Spawn('0', -1, 20.0f, 0.0f);
    Step();
    const float reach = player().AttackRange();
    struct Case {
        float distance;
        bool white;
    };
    // A distance equal to the reach is still black; the mark turns white just below it.
    for (const Case c : {Case{reach + 0.01f, false}, Case{reach, false}, Case{reach - 0.01f, true}, Case{3.0f, true}}) {
        Place(enemy, c.distance);
        Step();
        EXPECT_EQ(enemy.markSprite->color == engine::Color::White(), c.white) << c.distance;
        EXPECT_EQ(enemy.markSprite->color == engine::Color::Black(), !c.white) << c.distance;
    }
    enemy.TakeDamage(); // Enemy01 with 1 health dies
    Step();
    EXPECT_FALSE(enemy.markSprite->gameObject().activeSelf());
}

TEST_F(EnemyTest, RunAnimationAndItsSpeedFollowTheMoveSpeed) {
    struct Case {
        float speed;
        const char* run;
        float timeScale;
    };
    // The switch to the fast run lies at 19 inclusive, where the playback rate goes back to 1.
    // Below it the rate grows with the speed: 18.99 / 60 + 1 = 1.3165.
    const Case cases[] = {{18.99f, "run_slow", 18.99f / 60.0f + 1.0f}, {19.0f, "run_fast", 1.0f}, {14.15f, "run_slow", 14.15f / 60.0f + 1.0f}};
    for (const auto& c : cases) {
        EnemyBase& enemy = Spawn('0', 1, 40.0f, c.speed);
        Step();
        EXPECT_EQ(enemy.RunName, c.run);
        ASSERT_NE(enemy.aniState()->Current(), nullptr);
        EXPECT_EQ(enemy.aniState()->Current()->Name(), c.run);
        EXPECT_TRUE(enemy.aniState()->Current()->Loop());
        EXPECT_NEAR(enemy.aniState()->Current()->timeScale, c.timeScale, 1e-5f) << c.speed;
    }
    EXPECT_NEAR(18.99f / 60.0f + 1.0f, 1.3165f, 1e-4f);
}

TEST_F(EnemyTest, MirroredExactlyWhenSideTimesReversDirectionIsMinusOne) {
    struct Case {
        int side;
        int revers;
        bool mirrored;
    };
    // Mirrored when side * direction is -1: side 1 with direction -1 is flipped, side -1 with
    // direction -1 is not.
    const Case cases[] = {{-1, 1, true}, {-1, -1, false}, {1, 1, false}, {1, -1, true}};
    for (const auto& c : cases) {
        EnemyBase& enemy = Spawn('0', c.side, 30.0f, 0.0f);
        enemy.reversDirection = c.revers;
        Step();
        EXPECT_EQ(enemy.skeAni->skeleton.flipX, c.mirrored) << c.side << " " << c.revers;
    }
}

TEST_F(EnemyTest, RunsAtItsSpeedTowardsTheFighter) {
    EnemyBase& enemy = Spawn('0', -1, 30.0f, 15.0f);
    Step(); // Start
    const float before = EnemyManager::DistanceToPlayer(enemy);
    Frames(60);
    // Sixty frames make one second, so a speed of 15 closes 15 units. The tolerance is smaller
    // than the 0.25 covered in one frame.
    EXPECT_NEAR(before - EnemyManager::DistanceToPlayer(enemy), 15.0f, 0.05f);
}

TEST_F(EnemyTest, StrikeFreezesEveryOtherEnemyHidesEveryMarkAndKillsTheFighter) {
    game().IsGameStarted = true;
    // At speed 10 this enemy needs just 0.2 units to pass the 1.8 limit, long before the others
    // get near.
    EnemyBase& striker = Spawn('0', 1, 2.0f, 10.0f);
    EnemyBase& other = Spawn('1', -1, 10.0f, 10.0f);
    EnemyBase& third = Spawn('2', 1, 20.0f, 10.0f);
    ASSERT_TRUE(StepUntil([&] { return player().state == PlayerState::Dead; }, 1.0f));
    EXPECT_EQ(striker.state, EnemyBaseState::Attacking);
    EXPECT_TRUE(Frozen(other));
    EXPECT_TRUE(Frozen(third));
    for (EnemyBase* e : {&striker, &other, &third}) EXPECT_FALSE(e->markSprite->gameObject().activeSelf());
    const float otherX = other.transform().position().x;
    // At speed 10 an enemy that was still running would cover about 5 units in these frames.
    Frames(30);
    EXPECT_FLOAT_EQ(other.transform().position().x, otherX);
    EXPECT_TRUE(game().OutcomeDecided());
}

TEST_F(EnemyTest, Enemy02IsKnockedBackAndStrikesWhenItsBeHitEnds) {
    game().IsGameStarted = true;
    // The cast relies on kind '1' being created as Enemy02.
    auto& enemy = static_cast<Enemy02&>(Spawn('1', -1, 3.0f, 0.0f));
    Step();
    const float before = EnemyManager::DistanceToPlayer(enemy);
    enemy.TakeDamage();
    EXPECT_EQ(enemy.Health, 1);
    EXPECT_EQ(enemy.state, EnemyBaseState::BeHit);
    EXPECT_EQ(enemy.aniState()->Current()->Name(), "behit");
    Frames(6); // 0.1 s: the push is over
    // The enemy's own speed is zero, so the whole change in distance comes from the knock-back.
    EXPECT_NEAR(EnemyManager::DistanceToPlayer(enemy) - before, Enemy02::KNOCK_BACK, 1e-4f);
    EXPECT_NE(player().state, PlayerState::Dead);
    const float pushed = enemy.transform().position().x;
    // The blow falls when the animation ends and is not decided by distance, as the range check
    // below shows.
    ASSERT_TRUE(StepUntil([&] { return player().state == PlayerState::Dead; }, 1.0f));
    EXPECT_EQ(enemy.state, EnemyBaseState::Attacking);
    EXPECT_GT(EnemyManager::DistanceToPlayer(enemy), EnemyBase::AttackRange); // dies out of the enemy's reach
    EXPECT_NEAR(enemy.transform().position().x, pushed, 0.7f);
}

TEST_F(EnemyTest, Enemy02HitAgainBeforeItsBeHitEndsDies) {
    game().IsGameStarted = true;
    EnemyBase& enemy = Spawn('1', 1, 3.0f, 0.0f);
    Step();
    enemy.TakeDamage();
    // Ten frames outlast the push but not the hit animation, so the second hit arrives while the
    // strike is still pending.
    Frames(10);
    enemy.TakeDamage();
    EXPECT_EQ(enemy.state, EnemyBaseState::Dead);
    // The previous test allows the strike the same one second, so a strike that survived the
    // enemy's death would show up here.
    Seconds(1.0f);
    EXPECT_NE(player().state, PlayerState::Dead);
}

TEST_F(EnemyTest, Enemy03ReappearsThreeUnitsOnTheOtherSideAndStrikesOnItsEvent) {
    game().IsGameStarted = true;
    auto& enemy = static_cast<Enemy03&>(Spawn('2', -1, 3.0f, 0.0f));
    EnemyBase& bystander = Spawn('0', 1, 30.0f, 0.0f);
    Step();
    enemy.TakeDamage();
    EXPECT_EQ(enemy.Side(), 1);
    // Measured from the fighter's transform and not from the body bone that Place uses.
    EXPECT_FLOAT_EQ(enemy.transform().position().x, fighter().transform().position().x + 3.0f);
    EXPECT_EQ(enemies().leftEnemies.size(), 0u);
    ASSERT_EQ(enemies().rightEnemies.size(), 2u);
    EXPECT_EQ(enemies().rightEnemies.back().Get(), &enemy); // appended at the end of its new side
    // It was added last but stands 3 units away against the bystander's 30, and nearness decides.
    EXPECT_EQ(enemies().GetFrontEnemy(1), &enemy);
    EXPECT_EQ(enemy.aniState()->Current()->Name(), "appear");
    EXPECT_FLOAT_EQ(enemy.aniState()->Current()->timeScale, Enemy03::APPEAR_TIME_SCALE);
    // The strike event lies 0.5 s into the animation, played at 0.8.
    Seconds(0.55f);
    // At 0.8 speed the event falls at 0.5 / 0.8 = 0.625 s, so nothing may have happened at 0.55 s,
    // and the wait below reaches to 0.85 s.
    EXPECT_NE(player().state, PlayerState::Dead);
    ASSERT_TRUE(StepUntil([&] { return player().state == PlayerState::Dead; }, 0.3f));
    EXPECT_EQ(enemy.state, EnemyBaseState::Attacking);
    EXPECT_EQ(enemy.aniState()->Current()->Name(), "appear"); // its own animation carries the blow
    EXPECT_TRUE(Frozen(bystander));
    EXPECT_TRUE(player().skeAni->skeleton.flipX); // the fighter falls facing it
}

TEST_F(EnemyTest, Enemy03CanBeStruckOnItsNewSideBeforeItsStrike) {
    game().IsGameStarted = true;
    EnemyBase& enemy = Spawn('2', -1, 2.5f, 0.0f);
    Step();
    enemy.TakeDamage();
    // About 0.17 s, well before the strike event, which leaves the fighter time to hit first.
    Frames(10);
    // The enemy came from side -1, so the tap has to go to side 1, where it has reappeared.
    player().InputManager_OnTapClicked(1);
    ASSERT_TRUE(StepUntil([&] { return enemy.state == EnemyBaseState::Dead; }, 0.3f));
    Seconds(1.0f);
    EXPECT_NE(player().state, PlayerState::Dead);
}

TEST_F(EnemyTest, DeathPostsOnceLeavesTheRosterAndTheBodyGoesAfterAboutFourSeconds) {
    int posted = 0;
    struct Counter {
        int* n;
        void On(engine::Object*) { ++*n; }
    } counter{&posted};
    Dispatcher::RegisterListener(EventID::EnemyDead, HubListener::Of(&counter, &Counter::On));
    EnemyBase& enemy = Spawn('0', 1, 10.0f, 0.0f);
    Step();
    // The reference turns false once the object is destroyed, so it can be tested after the body
    // has gone.
    const engine::Ref<engine::GameObject> body = enemy.gameObject();
    enemy.Dead();
    // The second call must change nothing: one event and one death sound in total.
    enemy.Dead();
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(enemies().GetFrontEnemy(1), nullptr);
    EXPECT_TRUE(enemy.bloodHitParticleRight->activeSelf());
    EXPECT_FALSE(enemy.bloodHitParticleLeft->activeSelf());
    // Any one of the three sounds may be picked, so it is their sum that has to be 1.
    EXPECT_EQ(audio().PlayCount("enemy_dead_1") + audio().PlayCount("enemy_dead_2") + audio().PlayCount("enemy_dead_3"), 1);
    Seconds(3.5f);
    // Asserted before the enemy's skeleton is read, because the enemy goes away together with its
    // body.
    ASSERT_TRUE(body);
    EXPECT_LT(enemy.skeAni->skeleton.Alpha(), 1.0f);
    Seconds(1.0f);
    EXPECT_FALSE(body);
    // The listener points at a local counter, so it must go before the test returns; it is built
    // from the same object and method as at registration.
    Dispatcher::RemoveListener(EventID::EnemyDead, HubListener::Of(&counter, &Counter::On));
}

TEST_F(EnemyTest, HealthAndHitsPerKind) {
    struct Case {
        char kind;
        int hitsToKill;
    };
    for (const Case c : {Case{'0', 1}, Case{'1', 2}, Case{'2', 2}}) {
        EnemyBase& enemy = Spawn(c.kind, 1, 10.0f, 0.0f);
        Step();
        // Each hit but the last must leave the enemy alive, so a kind that dies too early fails as
        // well.
        for (int i = 0; i < c.hitsToKill - 1; ++i) {
            enemy.TakeDamage();
            EXPECT_NE(enemy.state, EnemyBaseState::Dead) << c.kind;
        }
        enemy.TakeDamage();
        EXPECT_EQ(enemy.state, EnemyBaseState::Dead) << c.kind;
    }
}

TEST_F(EnemyTest, ChangeColorBlackensThenFadesWithoutDestroying) {
    EnemyBase& enemy = Spawn('0', 1, 30.0f, 0.0f);
    auto& colour = enemy.gameObject().Add<EnemyChangeColor>();
    world().FlushAwake();
    colour.DeadWithColor();
    EXPECT_EQ(enemy.skeAni->skeleton.color, engine::Color::Black());
    Seconds(3.5f);
    // At 3.5 s the fade is under way, and by 4.2 s it is complete. Unlike after Dead(), the enemy
    // itself stays in the world.
    EXPECT_GT(enemy.skeAni->skeleton.Alpha(), 0.0f);
    EXPECT_LT(enemy.skeAni->skeleton.Alpha(), 1.0f);
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(enemy.skeAni->skeleton.Alpha(), 0.0f);
    EXPECT_TRUE(enemy.IsAlive());
}

TEST_F(EnemyTest, EnemyWithoutAnimationStateReportsIt) {
    engine::GameObject& o = world().Create("Broken");
    // A bare EnemyBase has no skeleton to animate. The first step reports that once, and the enemy
    // still enters its running state.
    auto& enemy = o.Add<EnemyBase>();
    world().FlushAwake();
    engine::LogCapture log;
    Step();
    EXPECT_EQ(log.Count("Ani state null!!!!!!!!"), 1);
    EXPECT_EQ(enemy.state, EnemyBaseState::Running);
}

} // namespace
