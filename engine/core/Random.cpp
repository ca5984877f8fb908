/*
 * Draws all numbers from one generator kept in the current Process, so a restart drops any seed
 * and the clock seeds the next one.
 */
#include "engine/core/Random.h"

#include <chrono>

#include "engine/core/Process.h"

namespace engine {

namespace {
struct RunGenerator {
    std::mt19937_64 generator{std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())};
};
} // namespace

std::mt19937_64& Random::Generator() { return Process::Current().Get<RunGenerator>().generator; }

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    // The distribution needs min <= max and includes both ends, hence this exit and the - 1 below:
    // Range(0, 3) gives 0, 1 or 2.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Generator());
}

float Random::Value() {
    // 2^24 + 1 evenly spaced values so that both 0 and 1 can come out.
    std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
    return float(d(Generator())) / float(1u << 24);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace engine
