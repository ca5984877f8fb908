#include "engine/core/InputRandom.h"

#include <random>

#include "engine/core/Process.h"
#include "engine/core/Random.h"

namespace engine {

struct InputRandom::State {
    // A fixed start: what it draws is recorded as input, never decided from again.
    std::mt19937_64 generator{0x5eedc05e7ull};
};

InputRandom::State& InputRandom::S() { return Process::Current().Get<State>(); }

void InputRandom::Seed(std::uint64_t seed) { S().generator.seed(seed); }

int InputRandom::Range(int minInclusive, int maxExclusive) {
    return Random::Range(S().generator, minInclusive, maxExclusive);
}

float InputRandom::Value() { return Random::Value(S().generator); }

float InputRandom::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace engine
