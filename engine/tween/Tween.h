#pragma once
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class TweenState;

// A handle to a running tween (made by the Tweens factory). Copies share the same
// tween. The setters return the handle so a tween reads as one chain:
//     Tweens::MoveY(coinText, 20, 0.4f).SetRelative().OnComplete([this] { Credit(); });
// Settings take effect from the next frame; set them right after creating the tween.
// A default-constructed or finished handle ignores every call.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween& SetEase(Ease ease);
    // loops counts legs: 2 with Yoyo goes there and back; -1 runs forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value becomes an offset from the value the tween starts from.
    Tween& SetRelative(bool relative = true);
    Tween& SetDelay(float seconds);
    // Runs once, after the final value has been applied. May start new tweens.
    Tween& OnComplete(std::function<void()> callback);
    // Unscaled tweens keep running while the game's time scale is 0 (menus over a pause).
    Tween& SetUnscaled(bool unscaled = true);
    // The tween stops silently (no value, no callback) once the target is destroyed.
    // Adds to the targets a tween already has (a Tweens factory sets the object).
    Tween& SetTarget(const Object& target);
    template <class T>
    Tween& SetTarget(const Ref<T>& target) {
        if (T* t = target.Get()) return SetTarget(*t);
        Kill();
        return *this;
    }

    // With complete, the tween first jumps to its final value and runs its callback.
    void Kill(bool complete = false);
    // Still waiting out its delay or running.
    bool IsActive() const;

private:
    std::shared_ptr<TweenState> state_;
};

} // namespace engine
