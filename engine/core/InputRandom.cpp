#include "engine/core/InputRandom.h"

#include <random>

#include "engine/core/Process.h"
#include "engine/core/Random.h"

namespace engine {

namespace {
struct InputGenerator {
    // A fixed start: what it draws is recorded as input, never decided from again.
    std::mt19937_64 generator{0x5eedc05e7ull};
};

std::mt19937_64& Generator() { return Process::Current().Get<InputGenerator>().generator; }
} // namespace

void InputRandom::Seed(std::uint64_t seed) { Generator().seed(seed); }

int InputRandom::Range(int minInclusive, int maxExclusive) {
    return Random::Range(Generator(), minInclusive, maxExclusive);
}

float InputRandom::Value() { return Random::Value(Generator()); }

float InputRandom::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace engine
