/*
 * Keeps the running tweens in the current Process's State and advances them once per frame. Step
 * walks active_ while new tweens gather in added_, then prunes the ended ones and appends the
 * newcomers. Counting and killing look at both lists, so a tween started during a step is not
 * missed.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/TweenState.h"

namespace engine {

Tween TweenManager::Add(std::shared_ptr<TweenState> state) {
    (S().stepping_ ? S().added_ : S().active_).push_back(state);
    return Tween(std::move(state));
}

void TweenManager::Step(float scaledDt, float unscaledDt) {
    State& s = S();
    s.stepping_ = true;
    // By index: a callback may add, kill or clear while we walk the list.
    for (std::size_t i = 0; i < s.active_.size(); ++i) {
        // Holds its own reference, because a callback may call Clear, which empties the list
        // during this call.
        const std::shared_ptr<TweenState> state = s.active_[i];
        state->Advance(scaledDt, unscaledDt);
    }
    s.stepping_ = false;
    Prune();
    s.active_.insert(s.active_.end(), s.added_.begin(), s.added_.end());
    s.added_.clear();
}

void TweenManager::Prune() {
    std::erase_if(S().active_, [](const std::shared_ptr<TweenState>& s) { return s->Finished() || s->TargetLost(); });
}

void TweenManager::Clear() {
    // Both lists are emptied before the first Kill, so the loop runs over a private list.
    auto doomed = std::move(S().active_);
    doomed.insert(doomed.end(), S().added_.begin(), S().added_.end());
    S().active_.clear();
    S().added_.clear();
    for (const auto& s : doomed) s->Kill(false);
}

std::size_t TweenManager::ActiveCount() {
    // Ended tweens stay listed until the next Prune, so the list sizes alone would count too many.
    const auto live = [](const std::shared_ptr<TweenState>& s) { return !s->Finished() && !s->TargetLost(); };
    return std::size_t(std::count_if(S().active_.begin(), S().active_.end(), live) +
                       std::count_if(S().added_.begin(), S().added_.end(), live));
}

std::size_t TweenManager::EndingCount() {
    const auto ending = [](const std::shared_ptr<TweenState>& s) {
        return s->settings().loops >= 0 && !s->Finished() && !s->TargetLost();
    };
    return std::size_t(std::count_if(S().active_.begin(), S().active_.end(), ending) +
                       std::count_if(S().added_.begin(), S().added_.end(), ending));
}

int TweenManager::Kill(const Object& target, bool complete) {
    // A copy: completing one tween may start another on the same target.
    std::vector<std::shared_ptr<TweenState>> all = S().active_;
    all.insert(all.end(), S().added_.begin(), S().added_.end());
    int killed = 0;
    for (const auto& s : all) {
        // Also skips a tween that an earlier one's completion callback has just ended.
        if (s->Finished() || !s->IsTarget(target)) continue;
        s->Kill(complete);
        ++killed;
    }
    // Erasing during Step would shift the list under its index and skip a tween; Step prunes when
    // its walk is over.
    if (!S().stepping_) Prune();
    return killed;
}

} // namespace engine
