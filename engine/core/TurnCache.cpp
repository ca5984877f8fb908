/*
 * Recomputes one cached sine and cosine when the angle's bit pattern differs.
 */
#include "engine/core/TurnCache.h"

#include "engine/core/FloatBits.h"

namespace engine {

const PortableMath::SinCos& TurnCache::Of(float degrees) {
    const std::uint32_t bits = FloatBits(degrees);
    // bits_ starts as the pattern of 0.0f, so known_ must mark a filled cache.
    if (!known_ || bits != bits_) {
        turn_ = PortableMath::SinCosDegrees(degrees);
        bits_ = bits;
        known_ = true;
    }
    return turn_;
}

} // namespace engine
