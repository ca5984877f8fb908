/*
 * Forwards each call on a handle to the TweenState it shares with its copies, doing nothing when
 * it holds none; the setters hand back the same handle for chaining.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->settings().ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (state_) {
        state_->settings().loops = loops;
        state_->settings().loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (state_) state_->settings().relative = relative;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // A negative or NaN delay becomes 0.
    if (state_) state_->settings().delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // A finished tween has completed or been stopped already, so a callback stored now would never
    // run.
    if (state_ && !state_->Finished()) state_->SetOnComplete(std::move(callback));
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (state_) state_->settings().unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (state_) state_->AddTarget(target);
    return *this;
}

void Tween::Kill(bool complete) {
    if (state_) state_->Kill(complete);
}

// A lost target is asked about separately, since it marks the tween finished only at its next
// Advance.
bool Tween::IsActive() const { return state_ && !state_->Finished() && !state_->TargetLost(); }

} // namespace engine
