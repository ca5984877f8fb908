#pragma once
#include <cstdint>

namespace engine {

// The random numbers of what makes input rather than plays it: the built-in player's
// mashing. A generator apart from the simulation's Random, since a replay's playback
// feeds the recorded input and never runs the built-in player: its draws must not be
// part of the fight's sequence.
class InputRandom {
public:
    static void Seed(std::uint64_t seed);
    // Uniform int in [minInclusive, maxExclusive); minInclusive when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [0, 1], both ends included.
    static float Value();
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);

private:
    // What the class keeps for the whole run.
    struct State;
    static State& S();
};

} // namespace engine
