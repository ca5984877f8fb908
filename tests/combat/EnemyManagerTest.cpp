/*
 * Exercises the enemy manager on a built combat scene: how waves are sized, placed and given their
 * speed, which enemy counts as the front one, and what clearing a wave leads to. Tests set a wave
 * configuration, call for a wave directly and then read the left and right rosters. Random draws
 * are pinned by seeding or sampled over many waves. Loops that need an empty street take enemies
 * off the roster before destroying them, which avoids the wave progress that deaths cause.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "combat/CombatFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/combat/Enemy01.h"
#include "game/combat/Enemy02.h"
#include "game/combat/Enemy03.h"

using namespace brawler;

namespace {

class EnemyManagerTest : public combat_test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // Builds without starting the level, so the fighter already stands on the street and the
        // tests call for waves themselves.
        Build(true);
        Step();
    }
    // Returns a snapshot, left side first and then right. Callers can therefore kill or remove
    // enemies while looping, though both change the rosters underneath.
    std::vector<EnemyBase*> All() {
        std::vector<EnemyBase*> out;
        for (const auto* list : {&enemies().leftEnemies, &enemies().rightEnemies})
            for (const auto& e : *list) out.push_back(e.Get());
        return out;
    }
    void KillAll() {
        // The last death may create the next wave at once. Those newcomers are not in the
        // snapshot, so one call kills one wave.
        for (EnemyBase* e : All()) e->Dead();
    }
    // Each minimum is inclusive and each maximum exclusive, but an equal pair gives exactly that
    // count: (7, 7) means seven. The last argument is the number of waves in the level.
    WaveConfig Config(int e01Min, int e01Max, int e02Min, int e02Max, int e03Min, int e03Max, int waves) {
        WaveConfig c;
        c.enemy01Min = e01Min;
        c.enemy01Max = e01Max;
        c.enemy02Min = e02Min;
        c.enemy02Max = e02Max;
        c.enemy03Min = e03Min;
        c.enemy03Max = e03Max;
        c.Max = waves;
        c.name = "Test";
        return c;
    }
};

TEST_F(EnemyManagerTest, WaveEnemiesAreSpacedTwelveUnitsInSpawnOrder) {
    enemies().waveConfig = Config(7, 7, 0, 0, 0, 0, 3);
    enemies().CreateWave();
    std::vector<float> distances;
    const float x = fighter().transform().position().x;
    for (EnemyBase* e : All()) distances.push_back(std::fabs(e->transform().position().x - x));
    std::sort(distances.begin(), distances.end());
    ASSERT_EQ(distances.size(), 7u);
    // The spacing runs across both sides together: sorted by distance, the seven enemies stand at
    // 50, 62 and so on up to 122, whichever side each one is on.
    for (std::size_t i = 0; i < distances.size(); ++i) EXPECT_FLOAT_EQ(distances[i], 50.0f + 12.0f * float(i));
    for (EnemyBase* e : All()) EXPECT_FLOAT_EQ(e->transform().position().y, fighter().transform().position().y);
    EXPECT_EQ(enemies().enemyInWaveNumber, 7);
    EXPECT_EQ(enemies().waveIndex, 1);
}

TEST_F(EnemyManagerTest, WaveSpeedFollowsLevelAndWaveNumber) {
    struct Case {
        int level;
        int waveIndex;
        std::uint64_t seed;
    };
    // Without the random part, level 1 at index 0 gives 0.15 + 16 = 16.15, and level 49 at index 9
    // gives 7.35 + 16 + 4.5 = 27.85.
    const Case cases[] = {{1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {1, 0, 4}, {1, 3, 5}, {12, 0, 6}, {49, 9, 7}};
    std::set<float> levelOneFirstWave;
    for (const auto& c : cases) {
        LevelManager::UnlockUpTo(c.level);
        LevelManager::ChoiceLevel(c.level);
        enemies().waveConfig = Config(2, 2, 0, 0, 0, 0, 20);
        enemies().waveIndex = c.waveIndex;
        // Draws the speed offset in advance, then reseeds so that CreateWave draws the same one.
        // This holds as long as the offset is the first random number CreateWave takes.
        engine::Random::Seed(c.seed);
        const int a = engine::Random::Range(-2, 2);
        engine::Random::Seed(c.seed);
        enemies().CreateWave();
        const float expected = float(a) + (float(c.level) * 0.15f + 16.0f + float(c.waveIndex) * 0.5f);
        for (EnemyBase* e : All()) EXPECT_FLOAT_EQ(e->moveSpeed(), expected) << c.level << " " << c.waveIndex;
        if (c.level == 1 && c.waveIndex == 0) levelOneFirstWave.insert(expected);
        for (EnemyBase* e : All()) {
            // Removing instead of killing keeps the wave from counting as cleared, which would
            // bring on the next one.
            enemies().RemoveEnemy(*e);
            world().Destroy(e->gameObject());
        }
        Step();
    }
    for (float s : levelOneFirstWave) {
        // The offset is -2, -1, 0 or 1. The upper bound of 2 is exclusive, so 18.15 must not
        // appear.
        const bool allowed = std::fabs(s - 14.15f) < 1e-4f || std::fabs(s - 15.15f) < 1e-4f ||
                             std::fabs(s - 16.15f) < 1e-4f || std::fabs(s - 17.15f) < 1e-4f;
        EXPECT_TRUE(allowed) << s;
    }
}

TEST_F(EnemyManagerTest, CountsAreDrawnWithinMinInclusiveMaxExclusive) {
    enemies().waveConfig = Config(2, 4, 1, 1, 0, 2, 100);
    std::set<int> totals;
    for (int w = 0; w < 40; ++w) {
        enemies().CreateWave();
        int e01 = 0, e02 = 0, e03 = 0;
        for (EnemyBase* e : All()) {
            if (dynamic_cast<Enemy03*>(e)) ++e03;
            else if (dynamic_cast<Enemy02*>(e)) ++e02;
            else ++e01;
        }
        EXPECT_TRUE(e01 == 2 || e01 == 3);
        EXPECT_EQ(e02, 1);
        EXPECT_TRUE(e03 == 0 || e03 == 1);
        totals.insert(e01 + e02 + e03);
        for (EnemyBase* e : All()) {
            enemies().RemoveEnemy(*e);
            world().Destroy(e->gameObject());
        }
        Step();
    }
    // The smallest wave is 2 + 1 + 0 = 3 and the largest 3 + 1 + 1 = 5. Forty waves give each
    // total ample chance to turn up.
    EXPECT_EQ(totals, (std::set<int>{3, 4, 5}));
}

TEST_F(EnemyManagerTest, EndlessWaveSizesAndSpeeds) {
    struct Case {
        int wave;
        int e01Lo, e01Hi, e02Lo, e02Hi, e03Lo, e03Hi;
        float speedLo;
    };
    // The count limits here are inclusive at both ends. Both low speeds fit 15 + 0.07 * wave:
    // 15.07 for wave 1 and 16.12 for wave 16.
    const Case cases[] = {{1, 4, 6, 0, 1, 0, 1, 15.07f}, {16, 6, 8, 1, 2, 1, 2, 16.12f}};
    for (const auto& c : cases) {
        std::set<float> speeds;
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            engine::Random::Seed(seed);
            const int wavesBefore = enemies().waveIndex;
            enemies().CreatEndlessWave(c.wave);
            // An endless wave takes its number from the caller and leaves the manager's own index
            // alone.
            EXPECT_EQ(enemies().waveIndex, wavesBefore);
            int e01 = 0, e02 = 0, e03 = 0;
            for (EnemyBase* e : All()) {
                speeds.insert(e->moveSpeed());
                if (dynamic_cast<Enemy03*>(e)) ++e03;
                else if (dynamic_cast<Enemy02*>(e)) ++e02;
                else ++e01;
            }
            EXPECT_GE(e01, c.e01Lo);
            EXPECT_LE(e01, c.e01Hi);
            EXPECT_GE(e02, c.e02Lo);
            EXPECT_LE(e02, c.e02Hi);
            EXPECT_GE(e03, c.e03Lo);
            EXPECT_LE(e03, c.e03Hi);
            EXPECT_EQ(enemies().enemyInWaveNumber, e01 + e02 + e03);
            for (EnemyBase* e : All()) {
                enemies().RemoveEnemy(*e);
                world().Destroy(e->gameObject());
            }
            Step();
        }
        // Over thirty seeds exactly two speeds appear, the low one and one unit above it.
        ASSERT_EQ(speeds.size(), 2u) << c.wave;
        EXPECT_NEAR(*speeds.begin(), c.speedLo, 1e-4f);
        EXPECT_NEAR(*speeds.rbegin(), c.speedLo + 1.0f, 1e-4f);
    }
}

TEST_F(EnemyManagerTest, FrontEnemyIsTheNearestAndATieGoesToTheEarlier) {
    EXPECT_EQ(enemies().GetFrontEnemy(1), nullptr);
    EXPECT_EQ(enemies().GetFrontEnemy(-1), nullptr);
    // The farthest enemy is spawned first, so picking by spawn order alone would give the wrong
    // answer.
    EnemyBase& far = Spawn('0', 1, 20.0f);
    EnemyBase& first = Spawn('0', 1, 10.0f);
    EnemyBase& tied = Spawn('0', 1, 10.0f);
    EnemyBase& left = Spawn('0', -1, 5.0f);
    EXPECT_FLOAT_EQ(EnemyManager::DistanceToPlayer(first), EnemyManager::DistanceToPlayer(tied));
    EXPECT_EQ(enemies().GetFrontEnemy(1), &first);
    EXPECT_EQ(enemies().GetFrontEnemy(-1), &left);
    EXPECT_EQ(enemies().GetFrontEnemy(0), &left); // anything but 1 is the left
    first.Dead();
    // No frame runs after the death, so Dead() itself must take the enemy off the roster.
    EXPECT_EQ(enemies().GetFrontEnemy(1), &tied);
    tied.Dead();
    EXPECT_EQ(enemies().GetFrontEnemy(1), &far);
}

TEST_F(EnemyManagerTest, DistanceIsHorizontalFromTheBodyBone) {
    EnemyBase& e = Spawn('0', -1, 6.0f);
    // Lifting the enemy to y = 40 would make a straight-line distance far larger than 6.
    e.transform().SetPosition({e.transform().position().x, 40.0f});
    EXPECT_NEAR(EnemyManager::DistanceToPlayer(e), 6.0f, 1e-4f);
}

TEST_F(EnemyManagerTest, ClearedWaveSpawnsTheNextAtOnceAndTheLastOneWins) {
    game().IsGameStarted = true;
    enemies().waveConfig = Config(2, 2, 0, 0, 0, 0, 3);
    enemies().CreateWave();
    // Capture starts after the first wave was created, so the single log entry belongs to the
    // second.
    engine::LogCapture log;
    KillAll();
    EXPECT_EQ(enemies().waveIndex, 2);
    EXPECT_EQ(All().size(), 2u);
    EXPECT_EQ(log.Count("Wave Config : Test"), 1);
    KillAll();
    EXPECT_EQ(enemies().waveIndex, 3);
    EXPECT_FALSE(game().OutcomeDecided());
    KillAll();
    // The index has reached the configured 3, so this clear wins the game instead of creating
    // another wave.
    EXPECT_EQ(enemies().waveIndex, 3);
    EXPECT_TRUE(All().empty());
    EXPECT_TRUE(enemies().IsEnemyCleared());
    EXPECT_TRUE(game().OutcomeDecided());
    // Three waves of two enemies, one soul for each kill.
    EXPECT_EQ(game().Soul, 6);
}

TEST_F(EnemyManagerTest, EndlessModeLeavesTheCountingToItsController) {
    Logic::IsEndLess = true;
    // With a single wave of one enemy, the kill below would win an ordinary level. In endless mode
    // the wave count stays at 1 and no outcome is decided.
    enemies().waveConfig = Config(1, 1, 0, 0, 0, 0, 1);
    enemies().CreateWave();
    KillAll();
    EXPECT_EQ(enemies().enemyInWaveNumber, 1);
    EXPECT_FALSE(game().OutcomeDecided());
}

TEST_F(EnemyManagerTest, NoWaveAfterAStrike) {
    game().IsGameStarted = true;
    enemies().waveConfig = Config(2, 2, 0, 0, 0, 0, 5);
    enemies().CreateWave();
    EnemyBase* striker = All().front();
    // Calls the strike directly, without waiting for the enemy to come into reach.
    enemies().EnemyAttack(*striker);
    EXPECT_EQ(player().state, PlayerState::Dead);
    Seconds(2.0f);
    EXPECT_EQ(enemies().waveIndex, 1);
    EXPECT_EQ(All().size(), 2u);
}

TEST_F(EnemyManagerTest, StopAndResumeFreezeOnlyTheAnimations) {
    EnemyBase& a = Spawn('0', 1, 30.0f, 10.0f);
    EnemyBase& b = Spawn('1', -1, 30.0f, 10.0f);
    Step();
    enemies().StopAllEnemies();
    EXPECT_EQ(a.aniState()->timeScale, 0.0f);
    EXPECT_EQ(b.aniState()->timeScale, 0.0f);
    const float before = EnemyManager::DistanceToPlayer(a);
    Frames(10);
    // The enemy keeps closing in, because stopping here sets just the animation's time scale and
    // leaves the running state alone.
    EXPECT_LT(EnemyManager::DistanceToPlayer(a), before);
    enemies().ResumeAllEnemies();
    EXPECT_EQ(a.aniState()->timeScale, 1.0f);
}

TEST_F(EnemyManagerTest, SameSeedSameWave) {
    enemies().waveConfig = Config(3, 6, 0, 3, 0, 3, 5);
    auto layout = [this] {
        std::vector<std::pair<float, int>> out;
        for (EnemyBase* e : All()) out.push_back({e->transform().position().x, e->Health});
        std::sort(out.begin(), out.end());
        return out;
    };
    engine::Random::Seed(99);
    enemies().CreateWave();
    const auto first = layout();
    for (EnemyBase* e : All()) {
        enemies().RemoveEnemy(*e);
        world().Destroy(e->gameObject());
    }
    Step();
    // CreateWave advanced the index, so it is put back to let both waves start from the same
    // state.
    enemies().waveIndex = 0;
    engine::Random::Seed(99);
    enemies().CreateWave();
    EXPECT_EQ(layout(), first);
}

} // namespace
