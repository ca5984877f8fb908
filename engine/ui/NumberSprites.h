#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpritePen;

// Digits "digit_0".."digit_9" drawn as thick round strokes with a dark rim, for the
// stage number and other big counters, and the "x2" badge of the double-payout
// buttons.
class NumberSprites {
public:
    static constexpr float kDigitAspect = 0.64f;

    static std::vector<Sprite> Make();

    static void PaintDigit(const SpritePen& pen, int digit, Color fill);
};

} // namespace engine
