/*
 * Runs one tween from its delay to its last value. Advance uses up the delay, takes the start
 * value once, adds to the elapsed time and then either applies the current fraction or completes.
 * Complete and Kill both set the finished flag, after which Advance and Kill do nothing.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>

namespace engine {

TweenState::TweenState(float duration, Begin begin, Apply apply)
    : begin_(std::move(begin)), apply_(std::move(apply)) {
    settings_.duration = duration > 0.0f ? duration : 0.0f;
}

void TweenState::AddTarget(const Object& target) {
    if (!IsTarget(target)) targets_.push_back({&target, target.Token()});
}

bool TweenState::IsTarget(const Object& object) const {
    return std::any_of(targets_.begin(), targets_.end(), [&object](const Target& t) { return t.identity == &object; });
}

bool TweenState::TargetLost() const {
    // One destroyed target is enough, even if the others still live.
    return std::any_of(targets_.begin(), targets_.end(), [](const Target& t) { return t.token.expired(); });
}

void TweenState::StartIfNeeded() {
    if (started_) return;
    started_ = true;
    if (begin_) begin_(settings_.relative);
}

void TweenState::Advance(float scaledDt, float unscaledDt) {
    if (finished_) return;
    if (TargetLost()) {
        finished_ = true;
        return;
    }
    float dt = settings_.unscaled ? unscaledDt : scaledDt;
    // Negative or NaN frame time counts as 0, so the clock never runs backwards.
    if (!(dt > 0.0f)) dt = 0.0f;
    if (delayUsed_ < settings_.delay) {
        delayUsed_ += dt;
        if (delayUsed_ < settings_.delay) return;
        // With a delay of 0.5, 0.48 used and a frame of 0.05, the tween starts with 0.03 already
        // elapsed.
        dt = delayUsed_ - settings_.delay; // the part of the frame after the delay
    }
    StartIfNeeded();
    elapsed_ += dt;
    const float duration = settings_.duration;
    if (Infinite()) {
        // Keep the clock small so a tween that runs for hours stays precise.
        const float cycle = duration * (settings_.loopType == LoopType::Yoyo ? 2.0f : 1.0f);
        // A yoyo cycle spans two legs, so wrapping keeps the direction. A zero cycle is skipped
        // because fmod by 0 gives NaN.
        if (cycle > 0.0f) elapsed_ = std::fmod(elapsed_, cycle);
    } else if (elapsed_ >= duration * float(Legs())) {
        Complete();
        return;
    }
    if (apply_) apply_(FractionNow());
}

float TweenState::FractionNow() const {
    const float duration = settings_.duration;
    // Only an endless tween of zero length gets here; a finite one has completed in Advance.
    if (duration <= 0.0f) return 1.0f;
    const float legs = std::floor(elapsed_ / duration);
    const float t = elapsed_ / duration - legs;
    // With a duration of 2 and 2.5 elapsed, legs is 1 and t is 0.25, so a yoyo eases 0.75.
    const bool backwards = settings_.loopType == LoopType::Yoyo && std::fmod(legs, 2.0f) >= 1.0f;
    return Evaluate(settings_.ease, backwards ? 1.0f - t : t);
}

float TweenState::FinalFraction() const {
    const bool endsBackwards = settings_.loopType == LoopType::Yoyo && Legs() % 2 == 0;
    return endsBackwards ? 0.0f : 1.0f;
}

void TweenState::Complete() {
    // Set before any callback runs, so a Kill from inside one returns at once instead of
    // completing again.
    finished_ = true;
    if (apply_) apply_(FinalFraction());
    // Moved out first: the callback may replace this tween's own callback.
    auto callback = std::move(onComplete_);
    onComplete_ = nullptr;
    if (callback) callback();
}

void TweenState::Kill(bool complete) {
    if (finished_) return;
    if (!complete || TargetLost()) {
        finished_ = true;
        return;
    }
    // A tween killed during its delay has no start value yet, and its final value may depend on
    // it.
    StartIfNeeded();
    Complete();
}

} // namespace engine
