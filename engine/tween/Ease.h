#pragma once

namespace engine {

// The easing curves a tween can follow. OutQuad is what a tween uses unless told
// otherwise ("the default ease" wherever the game asks for no particular curve).
enum class Ease {
    Linear,
    InOutSine,
    InBounce,
    InOutBounce,
    OutQuad,
    InQuad,
    OutBack,
    OutBounce,
    OutCubic,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for a time fraction t, clamped to [0, 1]. The end points are
// exact (0 -> 0, 1 -> 1) for every curve, so a finished tween lands on its end value.
float Evaluate(Ease ease, float t);

} // namespace engine
