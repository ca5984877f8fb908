#include "engine/core/Random.h"

#include <chrono>

#include "engine/core/Process.h"

namespace engine {

namespace {
struct RunGenerator {
    std::mt19937_64 generator{std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())};
};
// A number in [0, count) by multiplying a draw up and keeping the high half, drawing
// again in the rare case that would favour some numbers. Written out rather than
// left to the standard library's distributions, whose algorithms differ from one
// library to the next: a seed plays out the same on the desktop and in the browser.
// (It is the algorithm the desktop's GCC library uses, so seeds keep their games.)
std::uint64_t Below(std::mt19937_64& g, std::uint64_t count) {
    __extension__ using Wide = unsigned __int128;
    Wide product = Wide(g()) * count;
    auto low = std::uint64_t(product);
    if (low < count) {
        const std::uint64_t threshold = (0 - count) % count;
        while (low < threshold) {
            product = Wide(g()) * count;
            low = std::uint64_t(product);
        }
    }
    return std::uint64_t(product >> 64);
}

} // namespace

std::mt19937_64& Random::Generator() { return Process::Current().Get<RunGenerator>().generator; }

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto count = std::uint64_t(std::int64_t(maxExclusive) - minInclusive);
    return int(std::int64_t(minInclusive) + std::int64_t(Below(Generator(), count)));
}

float Random::Value() {
    // 2^24 + 1 evenly spaced values so that both 0 and 1 can come out.
    return float(Below(Generator(), (1u << 24) + 1)) / float(1u << 24);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace engine
