#pragma once
#include <cstdint>

namespace engine {

// How a keyframe moves on to the next one: linear, stepped (holds until the next
// key), or a cubic Bezier over normalised time with end points (0,0) and (1,1) and
// control points (c1x, c1y), (c2x, c2y). Control x values are clamped to [0, 1] so
// that time never runs backwards.
class Curve {
public:
    enum class Type : std::uint8_t { Linear, Stepped, Bezier };

    constexpr Curve() = default;
    static constexpr Curve Linear() { return Curve(); }
    static constexpr Curve Stepped() { Curve c; c.type_ = Type::Stepped; return c; }
    static Curve Bezier(float c1x, float c1y, float c2x, float c2y);

    Type type() const { return type_; }
    // The eased fraction of the way to the next key, for a time fraction t in [0, 1].
    float Evaluate(float t) const;
    // Whether every fraction Evaluate gives lies within [-limit, limit]: the control
    // y values are finite and no larger than limit (the end points are 0 and 1).
    bool EasesWithin(float limit) const;

private:
    float SolveBezierParameter(float x) const;

    Type type_ = Type::Linear;
    float c1x_ = 0, c1y_ = 0, c2x_ = 1, c2y_ = 1;
};

} // namespace engine
