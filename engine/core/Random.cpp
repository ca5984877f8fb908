#include "engine/core/Random.h"

#include <chrono>

#include "engine/core/Process.h"

namespace engine {

namespace {
// 2^24 + 1 evenly spaced values so that both 0 and 1 can come out.
constexpr std::uint64_t kValueSteps = (1u << 24) + 1;
} // namespace

struct Random::State {
    std::mt19937_64 generator{std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())};
};

Random::State& Random::S() { return Process::Current().Get<State>(); }

std::mt19937_64& Random::Generator() { return S().generator; }

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

// A number in [0, bound) by multiplying a draw up and keeping the high half, drawing
// again in the rare case that would favour some numbers. Written out rather than
// left to the standard library's distributions, whose algorithms differ from one
// library to the next: a seed plays out the same on the desktop and in the browser.
// (It is the algorithm the desktop's GCC library uses, so seeds keep their games.)
std::uint64_t Random::Below(std::mt19937_64& generator, std::uint64_t bound) {
    // A bound of one still takes a draw, as the desktop's library does.
    if (bound == 0) return 0;
    __extension__ using Wide = unsigned __int128;
    Wide product = Wide(generator()) * bound;
    auto low = std::uint64_t(product);
    if (low < bound) {
        const std::uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            product = Wide(generator()) * bound;
            low = std::uint64_t(product);
        }
    }
    return std::uint64_t(product >> 64);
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
