#pragma once
#include <cstdint>

#include "engine/core/PortableMath.h"

namespace engine {

// The sine and cosine of the last rotation asked about, worked out again only when
// the rotation's bits change: most rotations stand still from frame to frame, and
// the same bits always give the same sine and cosine.
class TurnCache {
public:
    const PortableMath::SinCos& Of(float degrees);

private:
    PortableMath::SinCos turn_;
    std::uint32_t bits_ = 0;
    bool known_ = false;
};

} // namespace engine
