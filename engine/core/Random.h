#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one shared uniform random generator of the game. Seeded from the clock at
// start unless --seed (or a test) seeds it.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // Uniform int in [minInclusive, maxExclusive); minInclusive when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [0, 1], both ends included.
    static float Value();
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static std::mt19937_64& Generator();
};

} // namespace engine
