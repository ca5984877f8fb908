#include <algorithm>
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

// A clock whose wait for input ends as soon as input has come: at once for input
// already queued, else when it comes within the wait.
struct WaitingClock : FakeClock {
    std::vector<double> waits;
    double inputAt = -1.0;
    brawler::FrameLimiter Limiter(double hz) {
        return brawler::FrameLimiter(
            hz, [this] { return now; },
            [this](double s) {
                sleeps.push_back(s);
                now += s;
            },
            [this](double s) {
                waits.push_back(s);
                if (inputAt >= 0.0 && inputAt < now + s) {
                    now = std::max(now, inputAt);
                    inputAt = -1.0;
                    return true;
                }
                now += s - 0.0004; // whole milliseconds: a little is left to sleep
                return false;
            });
    }
};

TEST(FrameLimiterTest, ACalmFrameSleepsOnePeriodThenWaitsTheRestForInput) {
    WaitingClock clock;
    brawler::FrameLimiter limiter = clock.Limiter(60.0);
    limiter.EndFrame(); // paced from here: the next frame starts at 1/60
    clock.now += 0.002;
    limiter.EndFrame(3);
    // The frame the full rate would show is slept to, then two periods are waited.
    ASSERT_EQ(clock.sleeps.size(), 2u);
    EXPECT_NEAR(clock.sleeps[0], 1.0 / 60.0 - 0.002, 1e-9);
    ASSERT_EQ(clock.waits.size(), 1u);
    EXPECT_NEAR(clock.waits[0], 2.0 / 60.0, 1e-9);
    EXPECT_NEAR(clock.sleeps[1], 0.0004, 1e-9);
    EXPECT_NEAR(clock.now, 3.0 / 60.0, 1e-9);
    // Paced on from there: a quick frame at the full rate ends a period later.
    clock.now += 0.001;
    limiter.EndFrame();
    EXPECT_NEAR(clock.now, 4.0 / 60.0, 1e-9);
}

TEST(FrameLimiterTest, InputDuringACalmWaitStartsTheNextFrameAtOnce) {
    WaitingClock clock;
    brawler::FrameLimiter limiter = clock.Limiter(60.0);
    limiter.EndFrame();
    clock.inputAt = 0.030; // inside the wait, which runs from 1/60 to 3/60
    limiter.EndFrame(3);
    EXPECT_NEAR(clock.now, 0.030, 1e-9);
    // The next frame is paced a full period from the tap.
    clock.now += 0.001;
    limiter.EndFrame();
    EXPECT_NEAR(clock.now, 0.030 + 1.0 / 60.0, 1e-9);
}

TEST(FrameLimiterTest, InputDuringACalmFrameIsTakenByTheNextPeriodsFrame) {
    WaitingClock clock;
    brawler::FrameLimiter limiter = clock.Limiter(60.0);
    limiter.EndFrame();
    clock.inputAt = 0.004; // while the frame works: queued when it ends
    clock.now += 0.006;
    limiter.EndFrame(2);
    // As at the full rate: the first period is slept out, never cut short, and the
    // next frame follows it at once.
    EXPECT_NEAR(clock.now, 1.0 / 60.0, 1e-9);
    EXPECT_EQ(clock.sleeps.size(), 1u);
}
