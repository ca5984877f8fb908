#pragma once
#include <cstdint>

namespace brawler {

// Fixed pseudo-random numbers for the drawn backdrops: the same seed gives the same
// street in every run and every frame, and nothing touches the game's generator.
class StreetNoise {
public:
    static std::uint32_t Hash(std::uint32_t x);
    static std::uint32_t Hash(std::uint32_t a, std::uint32_t b) { return Hash(a * 0x9E3779B1U + Hash(b)); }
    // In [0, 1).
    static float Unit(std::uint32_t a, std::uint32_t b = 0) { return float(Hash(a, b) % 100000U) / 100000.0f; }
    // In [lo, hi).
    static float Range(std::uint32_t a, std::uint32_t b, float lo, float hi) { return lo + (hi - lo) * Unit(a, b); }
};

} // namespace brawler
