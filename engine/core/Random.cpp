#include "engine/core/Random.h"

#include <chrono>

#include "engine/core/Process.h"

namespace engine {

namespace {
struct RunGenerator {
    std::mt19937_64 generator{std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())};
};

// 2^24 + 1 evenly spaced values so that both 0 and 1 can come out.
constexpr std::uint64_t kValueSteps = (1u << 24) + 1;
} // namespace

std::mt19937_64& Random::Generator() { return Process::Current().Get<RunGenerator>().generator; }

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

std::uint64_t Random::Below(std::mt19937_64& generator, std::uint64_t bound) {
    if (bound <= 1) return 0;
    // Draws in the top partial block of 2^64 are thrown away, so every value below
    // bound is as likely as any other.
    const std::uint64_t rejectFrom = std::uint64_t(0) - (std::uint64_t(0) - bound) % bound;
    for (;;) {
        const std::uint64_t draw = generator();
        if (rejectFrom == 0 || draw < rejectFrom) return draw % bound;
    }
}

int Random::Range(std::mt19937_64& generator, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - std::int64_t(minInclusive));
    return int(std::int64_t(minInclusive) + std::int64_t(Below(generator, span)));
}

float Random::Value(std::mt19937_64& generator) {
    return float(Below(generator, kValueSteps)) / float(1u << 24);
}

int Random::Range(int minInclusive, int maxExclusive) { return Range(Generator(), minInclusive, maxExclusive); }

float Random::Value() { return Value(Generator()); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace engine
