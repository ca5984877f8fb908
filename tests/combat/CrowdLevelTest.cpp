#include "combat/CombatFixture.h"
#include "engine/core/Random.h"
#include "game/ui/LoseDialog.h"
#include "game/ui/WinDialog.h"
#include "game/ui/GameplayUI.h"

using namespace brawler;

namespace {

// Whole crowd levels played headless, as a player would: taps through the real input.
class CrowdLevelTest : public combat_test::CombatFixture {
protected:
    void Play(int level) {
        Build(true, true, level);
        engine::GameObject& ui = world().Create("GameplayUI");
        auto& display = ui.Add<GameplayUI>();
        display.winDialog = &world().Create("WinDialog").Add<WinDialog>();
        display.loseDialog = &world().Create("LoseDialog").Add<LoseDialog>();
        world().FlushAwake();
    }
    // A steady player: taps the nearer side once its front enemy is well inside the
    // reach, and only when the fighter is free to act.
    void GoodTap() {
        if (!game().IsGameStarted || player().state != PlayerState::Idle || !player().inputQueue.empty()) return;
        int side = 0;
        float best = player().AttackRange() - 0.3f;
        for (int s : {-1, 1})
            if (const EnemyBase* front = enemies().GetFrontEnemy(s))
                if (const float d = EnemyManager::DistanceToPlayer(*front); d < best) {
                    best = d;
                    side = s;
                }
        if (side != 0) Tap(side);
    }
    bool RunToOutcome(bool tapping, float maxSeconds) {
        return StepUntil(
            [&] {
                if (tapping) GoodTap();
                return game().OutcomeDecided();
            },
            maxSeconds);
    }
};

struct LevelCase {
    int level;
    std::uint64_t seed;
};

TEST_F(CrowdLevelTest, SteadyPlayerWinsTheEarlyLevels) {
    const LevelCase cases[] = {{1, 1}, {1, 2}, {1, 3}, {4, 4}, {8, 5}, {15, 6}};
    for (const auto& c : cases) {
        Play(c.level);
        engine::Random::Seed(c.seed);
        ASSERT_TRUE(RunToOutcome(true, 240.0f)) << c.level;
        EXPECT_NE(player().state, PlayerState::Dead) << "level " << c.level << " seed " << c.seed;
        EXPECT_EQ(enemies().waveIndex, enemies().waveConfig->Max);
        // The level is played as the newest one reached (a chosen level never reads
        // above it), so its win opens the next.
        EXPECT_EQ(LevelManager::CurrentLevel(), c.level + 1);
        Seconds(2.0f);
        EXPECT_EQ(audio().PlayCount("win_game"), 1);
        EXPECT_EQ(GameplayUI::Instance->winDialog->coin, game().Soul * 3);
        EXPECT_GE(game().Soul, enemies().waveConfig->Max * enemies().waveConfig->enemy01Min);
        StartAfresh();
    }
}

TEST_F(CrowdLevelTest, FighterThatNeverTapsLosesToTheFirstEnemy) {
    Play(1);
    ASSERT_TRUE(RunToOutcome(false, 20.0f));
    EXPECT_EQ(player().state, PlayerState::Dead);
    EXPECT_EQ(game().Soul, 0);
    Seconds(2.0f);
    EXPECT_EQ(audio().PlayCount("lose_game"), 1);
    EXPECT_EQ(GameplayUI::Instance->loseDialog->coin, 0);
    EXPECT_EQ(LevelManager::CurrentLevel(), 1);
}

} // namespace
