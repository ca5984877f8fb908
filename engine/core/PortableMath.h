#pragma once

namespace engine {

// Sine and cosine of angles in degrees computed with only +, -, * and / (and an
// exact rounding to the nearest quarter turn), so that they give the same bits on
// every target, whatever its maths library: the standard library's std::sin and
// std::cos are not required to round alike, and where a rotation reaches the
// fight (a transform's world position, an eased move) a replay has to play back
// to the same result everywhere. Multiples of 90 degrees come out exact.
class PortableMath {
public:
    static float SinDegrees(float degrees);
    static float CosDegrees(float degrees);

    struct SinCos {
        float sin = 0.0f;
        float cos = 1.0f;
    };
    static SinCos SinCosDegrees(float degrees);
};

} // namespace engine
