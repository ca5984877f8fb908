#include "engine/core/CosmeticRandom.h"

#include <random>

#include "engine/core/Process.h"
#include "engine/core/Random.h"

namespace engine {

namespace {
struct CosmeticGenerator {
    // A fixed start: what it draws never decides anything, and fixed screenshots stay alike.
    std::mt19937_64 generator{0x5eedc05e7ull};
};

std::mt19937_64& Generator() { return Process::Current().Get<CosmeticGenerator>().generator; }
} // namespace

void CosmeticRandom::Seed(std::uint64_t seed) { Generator().seed(seed); }

int CosmeticRandom::Range(int minInclusive, int maxExclusive) {
    return Random::Range(Generator(), minInclusive, maxExclusive);
}

float CosmeticRandom::Value() { return Random::Value(Generator()); }

float CosmeticRandom::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace engine
