#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/InputRandom.h"
#include "engine/core/Random.h"
#include "support/FreshProcess.h"

namespace {

std::vector<int> Draws(int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(engine::Random::Range(0, 100));
    return out;
}

// The draws a seed gives are fixed here, as a replay's playback on any target relies
// on them: the generator is the standard's, the mapping onto ranges our own, and the
// numbers those the desktop's GCC library gives, so every seed keeps its game.
TEST(RandomSequence, ASeedGivesTheSameDrawsEverywhere) {
    testing_support::FreshProcess();
    engine::Random::Seed(7);
    EXPECT_EQ(Draws(8), (std::vector<int>{75, 94, 11, 89, 14, 5, 83, 90}));
    EXPECT_EQ(engine::Random::Value(), float(4314396) / float(1 << 24));
}

TEST(RandomSequence, RangesKeepTheirEnds) {
    testing_support::FreshProcess();
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    EXPECT_EQ(engine::Random::Range(5, 2), 5);
    EXPECT_EQ(engine::Random::Range(-3, -2), -3);
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = engine::Random::Range(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 2);
        low = low || v == -2;
        high = high || v == 1;
    }
    EXPECT_TRUE(low && high);
    for (int i = 0; i < 100; ++i) {
        const int wide = engine::Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
        const float f = engine::Random::Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
}

// The built-in player's mashing draws from its own generator: the simulation's
// sequence is the same with or without it, as between a mashed run and its playback.
TEST(RandomSequence, InputDrawsLeaveTheSimulationsSequence) {
    testing_support::FreshProcess();
    engine::Random::Seed(11);
    const std::vector<int> alone = Draws(20);
    engine::Random::Seed(11);
    std::vector<int> mixed;
    for (int i = 0; i < 20; ++i) {
        engine::InputRandom::Range(0.0f, 360.0f);
        engine::InputRandom::Range(0, 4);
        mixed.push_back(engine::Random::Range(0, 100));
    }
    EXPECT_EQ(alone, mixed);
}

} // namespace
