/*
 * Scrambles a 32-bit key by xor-shifts and odd multipliers; zero stays zero.
 */
#include "game/presentation/StreetNoise.h"

namespace brawler {

std::uint32_t StreetNoise::Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

} // namespace brawler
