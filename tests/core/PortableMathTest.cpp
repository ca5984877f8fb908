/*
 * Checks the degree-based sine and cosine: exact at whole quarter turns, within 2e-7 of the
 * standard library elsewhere, and NaN for input that is no angle. The last test checks that vector
 * and matrix rotations give the same exact quarters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/Affine.h"
#include "engine/core/PortableMath.h"
#include "engine/core/Vec2.h"

namespace {

using engine::PortableMath;

struct QuarterTurn {
    float degrees;
    float sin, cos;
};

class PortableQuarterTurn : public ::testing::TestWithParam<QuarterTurn> {};

// Turns by whole quarters come out exact, where a radian-based sine gives a residue
// of about 1e-8 whose last bits depend on the library.
TEST_P(PortableQuarterTurn, IsExact) {
    const auto t = PortableMath::SinCosDegrees(GetParam().degrees);
    EXPECT_EQ(t.sin, GetParam().sin);
    EXPECT_EQ(t.cos, GetParam().cos);
}

// Negative angles and angles beyond one turn must reduce exactly too: 450 is 360 + 90 and gives
// the values of 90.
INSTANTIATE_TEST_SUITE_P(Angles, PortableQuarterTurn,
                         ::testing::Values(QuarterTurn{0, 0, 1}, QuarterTurn{90, 1, 0}, QuarterTurn{180, 0, -1},
                                           QuarterTurn{270, -1, 0}, QuarterTurn{360, 0, 1}, QuarterTurn{-90, -1, 0},
                                           QuarterTurn{450, 1, 0}, QuarterTurn{-720, 0, 1}));

TEST(PortableMath, AgreesWithTheLibraryToFloatPrecision) {
    // The step of 0.37 covers three turns each way, mostly between the exact quarters.
    for (float d = -1080.0f; d <= 1080.0f; d += 0.37f) {
        const double r = double(d) * std::numbers::pi / 180.0;
        const auto t = PortableMath::SinCosDegrees(d);
        EXPECT_NEAR(t.sin, std::sin(r), 2e-7) << d;
        EXPECT_NEAR(t.cos, std::cos(r), 2e-7) << d;
    }
}

TEST(PortableMath, NotANumberGoesThrough) {
    EXPECT_TRUE(std::isnan(PortableMath::SinDegrees(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(PortableMath::CosDegrees(std::numeric_limits<float>::quiet_NaN())));
}

TEST(PortableMath, RotationsOfTheSceneUseIt) {
    EXPECT_EQ(engine::Vec2(1, 0).Rotated(90), engine::Vec2(0, 1));
    EXPECT_EQ(engine::Vec2(2, 3).Rotated(180), engine::Vec2(-2, -3));
    const engine::Affine turn = engine::Affine::Rotate(-90);
    EXPECT_EQ(turn.a, 0.0f);
    // Here a is the cosine of -90 degrees and b its sine.
    EXPECT_EQ(turn.b, -1.0f);
}

} // namespace
