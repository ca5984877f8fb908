/*
 * Checks that a paused world stops its objects, routines and scaled clock, except for what is
 * marked to run while paused. Two Tickers run side by side, one in the game and one under a marked
 * overlay, and their frame counts are compared.
 */
#include <gtest/gtest.h>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

namespace {

// Counts its frames and the scaled seconds its routine lived through.
class Ticker : public engine::Component {
public:
    int updates = 0;
    float routineSeconds = 0.0f;
    void Start() override { StartRoutine(Count()); }
    void Update() override { ++updates; }

private:
    // Adds each frame's time after the wait, so the frame in which it starts isn't counted.
    engine::Routine Count() {
        for (;;) {
            co_await engine::NextFrame{};
            routineSeconds += engine::Time::DeltaTime();
        }
    }
};

TEST(WorldPauseTest, OnlyWhatRunsWhilePausedMovesAndPausesNest) {
    testing_support::TestWorld t;
    engine::World& world = t.world();
    auto& game = world.Create("game").Add<Ticker>();
    engine::GameObject& overlay = world.Create("overlay");
    overlay.SetRunsWhilePaused(true);
    auto& child = world.Create("countdown", &overlay).Add<Ticker>();
    world.FlushAwake();
    t.Frames(10);
    const int gameUpdates = game.updates;
    const double now = engine::Time::Now();
    // Two pauses against one Resume leave the world paused.
    world.Pause();
    world.Pause();
    world.Resume();
    t.Frames(30);
    EXPECT_TRUE(world.Paused());
    EXPECT_EQ(game.updates, gameUpdates);
    // 10 frames before the pause and 30 during it.
    EXPECT_EQ(child.updates, 40) << "a child of what runs while paused runs too";
    EXPECT_EQ(engine::Time::Now(), now);
    EXPECT_EQ(engine::Time::DeltaTime(), 0.0f);
    EXPECT_GT(engine::Time::UnscaledDeltaTime(), 0.0f);
    world.Resume();
    world.Resume(); // one Resume too many changes nothing
    EXPECT_FALSE(world.Paused());
    t.Frames(10);
    EXPECT_EQ(game.updates, gameUpdates + 10);
    // There were 20 unpaused frames; the first went into starting the routine, which leaves 19 at
    // a sixtieth of a second.
    EXPECT_NEAR(game.routineSeconds, 19.0f / 60.0f, 1e-4f) << "the routine went on where it stood";
}

} // namespace
