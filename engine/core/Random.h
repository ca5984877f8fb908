#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one shared uniform random generator of the game's simulation. Seeded from the
// clock at start unless --seed (or a test, or a replay) seeds it. The draws are mapped
// onto ranges by our own arithmetic, not by the standard library's distributions,
// whose algorithms differ between library vendors: a seed gives the same sequence on
// every target, so a replay plays back alike everywhere. Particles, camera shake and
// sound picks draw from it too, in the frame's updates and never while drawing, so a
// window run and its headless playback draw alike and every seed keeps its game; only
// the built-in player's mashing, which a playback does not run, draws from InputRandom.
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

    // The same mappings over any 64-bit generator.
    static std::uint64_t Below(std::mt19937_64& generator, std::uint64_t bound);
    static int Range(std::mt19937_64& generator, int minInclusive, int maxExclusive);
    static float Value(std::mt19937_64& generator);

private:
    // What the class keeps for the whole run.
    struct State;
    static State& S();
};

} // namespace engine
