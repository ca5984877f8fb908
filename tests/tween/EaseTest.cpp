/*
 * Checks the easing curves through Evaluate, which turns progress t into a curve value. One
 * parameterised suite holds the curves in kAllEases to the same end-point rules, and a second
 * compares single points with known values. EaseName feeds both the failure messages and the
 * generated test names. Two plain tests then cover the overshoot of OutBack and the default curve.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"
#include "support/TestNames.h"

namespace engine {

// In the enum's own namespace, where gtest looks for it.
static const char* EaseName(Ease ease) {
    switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::InOutSine: return "InOutSine";
    case Ease::InBounce: return "InBounce";
    case Ease::InOutBounce: return "InOutBounce";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InQuad: return "InQuad";
    case Ease::OutBack: return "OutBack";
    case Ease::OutBounce: return "OutBounce";
    case Ease::OutCubic: return "OutCubic";
    }
    // This text also ends up in test names, so two curves missing above would both be Unknown, and
    // gtest rejects duplicate names.
    return "Unknown";
}

static void PrintTo(Ease ease, std::ostream* out) { *out << EaseName(ease); }

} // namespace engine

namespace {

using engine::Ease;
using engine::Evaluate;

// A new curve has to be added here by hand to get the end-point checks.
constexpr Ease kAllEases[] = {Ease::Linear,  Ease::InOutSine, Ease::InBounce, Ease::InOutBounce, Ease::OutQuad,
                              Ease::InQuad,  Ease::OutBack,   Ease::OutBounce, Ease::OutCubic};

class EaseEndPoints : public ::testing::TestWithParam<Ease> {};

TEST_P(EaseEndPoints, StartAndEndAreExact) {
    EXPECT_EQ(Evaluate(GetParam(), 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(GetParam(), 1.0f), 1.0f);
}

TEST_P(EaseEndPoints, OutsideTheLegIsClamped) {
    EXPECT_EQ(Evaluate(GetParam(), -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(GetParam(), 3.0f), 1.0f);
}

// The tolerance leaves room for steep starts: OutCubic climbs at three times the rate of t, so
// 1e-4 gives about 3e-4, while a visible jump beside the clamp would fail.
TEST_P(EaseEndPoints, NearTheEndsTheCurveIsContinuous) {
    EXPECT_NEAR(Evaluate(GetParam(), 1e-4f), 0.0f, 2e-3f);
    EXPECT_NEAR(Evaluate(GetParam(), 1.0f - 1e-4f), 1.0f, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(Tween, EaseEndPoints, ::testing::ValuesIn(kAllEases),
                         [](const ::testing::TestParamInfo<Ease>& info) { return std::string(EaseName(info.param)); });

struct Midpoint {
    Ease ease;
    float t;
    float expected;
};

void PrintTo(const Midpoint& c, std::ostream* out) { *out << EaseName(c.ease) << " at " << c.t; }

class EaseMidpoints : public ::testing::TestWithParam<Midpoint> {};

TEST_P(EaseMidpoints, FollowsTheNamedCurve) {
    EXPECT_NEAR(Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-4f);
}

// OutBounce at 0.5 lies on its second arc: 7.5625 * (0.5 - 0.545455)^2 + 0.75 = 0.765625. InBounce
// is its mirror, 1 - 0.765625 = 0.234375.
INSTANTIATE_TEST_SUITE_P(Tween, EaseMidpoints,
                         ::testing::Values(Midpoint{Ease::Linear, 0.3f, 0.3f}, Midpoint{Ease::InOutSine, 0.5f, 0.5f},
                                           Midpoint{Ease::InOutSine, 0.25f, 0.146447f}, Midpoint{Ease::OutQuad, 0.5f, 0.75f},
                                           Midpoint{Ease::InQuad, 0.5f, 0.25f}, Midpoint{Ease::OutCubic, 0.5f, 0.875f},
                                           Midpoint{Ease::OutBounce, 0.5f, 0.765625f}, Midpoint{Ease::InBounce, 0.5f, 0.234375f},
                                           Midpoint{Ease::InOutBounce, 0.5f, 0.5f}),
                         [](const ::testing::TestParamInfo<Midpoint>& info) {
                             const Midpoint& c = info.param;
                             // InOutSine is listed twice, so the name needs t to stay unique.
                             return EaseName(c.ease) + std::string("At") + testing_support::NumberPart(c.t);
                         });

// The usual back curve peaks near 1.1, a tenth past its end value.
TEST(TweenEase, OutBackOvershootsBeforeSettling) {
    float peak = 0.0f;
    for (int i = 1; i < 100; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, float(i) / 100.0f));
    EXPECT_GT(peak, 1.05f);
    EXPECT_LT(peak, 1.15f);
}

TEST(TweenEase, TheDefaultIsOutQuad) { EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad); }

} // namespace
