#include <vector>

#include <gtest/gtest.h>

#include "app/FrameLimiter.h"

namespace {

// A clock that moves only when the limiter sleeps or a frame's work is done.
struct FakeClock {
    double now = 0.0;
    std::vector<double> sleeps;
    brawler::FrameLimiter Limiter(double hz) {
        return brawler::FrameLimiter(hz, [this] { return now; }, [this](double s) {
            sleeps.push_back(s);
            now += s;
        });
    }
};

TEST(FrameLimiterTest, QuickFramesArePacedAtTheRate) {
    FakeClock clock;
    brawler::FrameLimiter limiter = clock.Limiter(60.0);
    std::vector<double> ends;
    for (int i = 0; i < 120; ++i) {
        clock.now += 0.002; // a frame's work
        limiter.EndFrame();
        ends.push_back(clock.now);
    }
    // Two seconds of frames take two seconds, and each frame ends a period after the last.
    EXPECT_NEAR(ends.back() - ends.front(), 119.0 / 60.0, 1e-9);
    for (std::size_t i = 1; i < ends.size(); ++i) EXPECT_NEAR(ends[i] - ends[i - 1], 1.0 / 60.0, 1e-9) << i;
}

TEST(FrameLimiterTest, ALateFrameIsMadeUpByTheNextButAStallIsNotRacedAfter) {
    FakeClock clock;
    brawler::FrameLimiter limiter = clock.Limiter(50.0); // 20 ms
    limiter.EndFrame();                  // due at 20 ms
    clock.now += 0.025;                  // 5 ms late
    limiter.EndFrame();
    EXPECT_TRUE(clock.sleeps.empty());
    clock.now += 0.005;                  // the next is due at 40 ms: 10 ms of sleep
    limiter.EndFrame();
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_NEAR(clock.sleeps.back(), 0.010, 1e-9);
    clock.now += 1.0;                    // a stall of a second
    limiter.EndFrame();
    clock.now += 0.001;
    limiter.EndFrame();
    // Paced from the stall's end, not a burst of fifty frames to catch up.
    ASSERT_EQ(clock.sleeps.size(), 2u);
    EXPECT_NEAR(clock.sleeps.back(), 0.019, 1e-9);
}

TEST(FrameLimiterTest, AnUnknownRefreshPacesAt60) {
    EXPECT_DOUBLE_EQ(brawler::FrameLimiter::RateFor(0), 60.0);
    EXPECT_DOUBLE_EQ(brawler::FrameLimiter::RateFor(-1), 60.0);
    EXPECT_DOUBLE_EQ(brawler::FrameLimiter::RateFor(144), 144.0);
}

} // namespace
