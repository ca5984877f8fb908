#pragma once
#include <functional>

#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;

// Starts tweens. Every factory returns the handle for chaining (see Tween) and takes
// the start value when the tween starts, i.e. on its first frame after the delay.
// Tweens on a GameObject have that object as their target, so they stop silently
// when it is destroyed. The value tweens (Value, Fade, Vector, Float) have no
// target unless one is set; give them one whenever their setter touches an object.
//
//   Move, MoveX, MoveY          world position (the other axis is left as it is)
//   LocalMove, LocalMoveX/Y     position relative to the parent
//   Scale                       local scale (a float scales both axes)
//   Rotate                      local z rotation in degrees; never wrapped, so a
//                               relative 3600 turns ten times
class Tweens {
public:
    static Tween Move(GameObject& object, Vec2 to, float duration);
    static Tween MoveX(GameObject& object, float to, float duration);
    static Tween MoveY(GameObject& object, float to, float duration);
    static Tween LocalMove(GameObject& object, Vec2 to, float duration);
    static Tween LocalMoveX(GameObject& object, float to, float duration);
    static Tween LocalMoveY(GameObject& object, float to, float duration);
    static Tween Scale(GameObject& object, Vec2 to, float duration);
    static Tween Scale(GameObject& object, float to, float duration);
    static Tween Rotate(GameObject& object, float degrees, float duration);

    // Any float read through get and written through set.
    static Tween Value(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    // An alpha: like Value, but the written value stays within [0, 1] even on curves
    // that overshoot.
    static Tween Fade(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    static Tween Vector(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
    // From a fixed start value; relative makes `to` an offset from `from`.
    static Tween Float(float from, float to, float duration, std::function<void(float)> set);
};

} // namespace engine
