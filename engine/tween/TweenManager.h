#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Process.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenState;

// Every running tween of the game. The engine loop calls Step once per frame, after
// the routines (World::SetAfterRoutinesHook(&TweenManager::Step)). Tweens added
// while Step runs (a completion callback starting the next tween) begin on the next
// frame, so no tween gets a frame's time twice.
class TweenManager {
public:
    static Tween Add(std::shared_ptr<TweenState> state);
    static void Step(float scaledDt, float unscaledDt);
    // Stops every tween silently; for tests and scene unloads.
    static void Clear();
    // Tweens still waiting or running.
    static std::size_t ActiveCount();
    // Tweens still waiting or running that end by themselves: a change under way, as
    // against a loop that runs for ever.
    static std::size_t EndingCount();
    // Stops the tweens whose target is this object; returns how many.
    static int Kill(const Object& target, bool complete = false);

private:
    static void Prune();

    struct State {
        std::vector<std::shared_ptr<TweenState>> active_;
        std::vector<std::shared_ptr<TweenState>> added_; // during Step
        bool stepping_ = false;
    };
    static State& S() { return Process::Current().Get<State>(); }
};

} // namespace engine
