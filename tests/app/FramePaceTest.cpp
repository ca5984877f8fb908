/*
 * Feeds timed frames to a pace and checks how many display periods it answers after each. The pace
 * remembers earlier input and motion, so a case's steps go in time order through one object. A
 * second table checks the calm answer across display rates.
 */
#include <vector>

#include <gtest/gtest.h>

#include "app/FramePace.h"

namespace {

using brawler::FramePace;

// What each frame saw, and the periods the pace must answer after it.
struct Step {
    double now;
    bool input;
    bool ambientOnly;
    int periods;
};

struct PaceCase {
    const char* name;
    std::vector<Step> steps;
};

// Steps sit just before and exactly at this limit, where the answer turns from 1 to 2. The fixed
// times beside them hold only while it is more than 1 second and at most 3.
constexpr double kSettle = FramePace::kSettleSeconds;

TEST(FramePaceTest, CalmOnlyAfterAWhileWithNothingButAmbientMotionAndFullAtOnceOnAnythingElse) {
    const PaceCase cases[] = {
        {"a screen at rest from its first frame settles first",
         {{0.0, false, true, 1}, {1.0, false, true, 1}, {kSettle - 0.01, false, true, 1}, {kSettle, false, true, 2},
          {10.0, false, true, 2}}},
        {"input brings every period back on the frame that sees it, and settles again",
         {{0.0, false, true, 1}, {3.0, false, true, 2}, {3.25, true, true, 1}, {3.5, false, true, 1},
          {3.25 + kSettle - 0.01, false, true, 1}, {3.25 + kSettle, false, true, 2}}},
        {"other motion does too, with no input at all",
         {{0.0, false, true, 1}, {3.0, false, true, 2}, {3.25, false, false, 1}, {4.0, false, false, 1},
          {4.5, false, true, 1}, {4.0 + kSettle, false, true, 2}}},
        {"a screen that always moves is never calm",
         {{0.0, false, false, 1}, {5.0, false, false, 1}, {60.0, false, false, 1}}},
        {"a player who keeps acting is never held back",
         {{0.0, true, true, 1}, {1.5, true, true, 1}, {3.0, true, true, 1}, {4.5, true, true, 1}}},
    };
    for (const PaceCase& c : cases) {
        // A new pace for each case, so motion in one cannot delay the next.
        FramePace pace(60.0);
        for (const Step& s : c.steps)
            EXPECT_EQ(pace.Decide({s.now, s.input, s.ambientOnly}), s.periods) << c.name << " at " << s.now;
    }
}

TEST(FramePaceTest, TheCalmRateIsAboutThirtyOnAnyDisplay) {
    // The expected count comes nearest to 30 Hz: 144 / 30 is 4.8, so 5 periods, or 28.8 Hz.
    struct RateCase {
        double displayHz;
        int calmPeriods;
    };
    // 66: a 60 Hz display with vsync, paced a little faster; 0: unknown, taken as 60.
    const RateCase cases[] = {{60.0, 2}, {66.0, 2}, {144.0, 5}, {120.0, 4}, {30.0, 1}, {24.0, 1}, {0.0, 2}};
    for (const RateCase& c : cases) EXPECT_EQ(FramePace(c.displayHz).CalmPeriods(), c.calmPeriods) << c.displayHz;
}

} // namespace
