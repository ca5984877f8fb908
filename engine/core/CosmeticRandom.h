#pragma once
#include <cstdint>

namespace engine {

// The random numbers of what only shows or sounds: particles, camera shake, which
// of a weapon's sounds plays, the built-in player's mashing. A generator apart from
// the simulation's Random, so that drawing in a window, a silenced sound or the
// built-in player never moves the simulation's sequence, and a run recorded in a
// window plays back headless to the same result.
class CosmeticRandom {
public:
    static void Seed(std::uint64_t seed);
    // Uniform int in [minInclusive, maxExclusive); minInclusive when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [0, 1], both ends included.
    static float Value();
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
};

} // namespace engine
