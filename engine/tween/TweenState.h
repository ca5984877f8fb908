#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

// The running state of one tween, shared between the TweenManager (which advances
// it) and any Tween handles the game keeps. The value itself lives behind two
// callbacks: Begin takes the start value when the tween starts (after its delay) and
// Apply writes the value for an eased fraction (0 = start, 1 = end).
//
// Time: a leg lasts `duration`; `loops` legs run back to back (-1: forever). With
// Yoyo every odd leg runs backwards, so an even number of legs ends at the start.
// A tween whose target has been destroyed finishes silently: no value, no callback.
class TweenState {
public:
    using Begin = std::function<void(bool relative)>;
    using Apply = std::function<void(float eased)>;

    struct Settings {
        float duration = 0.0f;
        float delay = 0.0f;
        Ease ease = kDefaultEase;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool relative = false;
        bool unscaled = false;
    };

    TweenState(float duration, Begin begin, Apply apply);

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }

    // The tween dies silently once this object is destroyed. A tween may have
    // several targets (the object it moves and the component that started it).
    void AddTarget(const Object& target);
    bool IsTarget(const Object& object) const;
    bool TargetLost() const;

    // One frame. Picks scaled or unscaled time by the settings.
    void Advance(float scaledDt, float unscaledDt);
    // Stops the tween; with complete, it first jumps to its final value and runs its callback.
    void Kill(bool complete);
    bool Finished() const { return finished_; }
    bool Started() const { return started_; }

private:
    void StartIfNeeded();
    bool Infinite() const { return settings_.loops < 0; }
    int Legs() const { return settings_.loops < 1 ? 1 : settings_.loops; }
    // Eased fraction at the current elapsed time of a tween still running.
    float FractionNow() const;
    // Eased fraction the tween ends on: the start after an even number of yoyo legs.
    float FinalFraction() const;
    void Complete();

    Settings settings_;
    Begin begin_;
    Apply apply_;
    std::function<void()> onComplete_;
    struct Target {
        const Object* identity;         // compared, never dereferenced
        std::weak_ptr<const int> token;
    };
    std::vector<Target> targets_;
    float delayUsed_ = 0.0f;
    float elapsed_ = 0.0f;
    bool started_ = false;
    bool finished_ = false;
};

} // namespace engine
