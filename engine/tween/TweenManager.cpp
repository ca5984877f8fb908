#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/TweenState.h"

namespace engine {

Tween TweenManager::Add(std::shared_ptr<TweenState> state) {
    (stepping_ ? added_ : active_).push_back(state);
    return Tween(std::move(state));
}

void TweenManager::Step(float scaledDt, float unscaledDt) {
    stepping_ = true;
    // By index: a callback may add, kill or clear while we walk the list.
    for (std::size_t i = 0; i < active_.size(); ++i) {
        const std::shared_ptr<TweenState> state = active_[i];
        state->Advance(scaledDt, unscaledDt);
    }
    stepping_ = false;
    Prune();
    active_.insert(active_.end(), added_.begin(), added_.end());
    added_.clear();
}

void TweenManager::Prune() {
    std::erase_if(active_, [](const std::shared_ptr<TweenState>& s) { return s->Finished() || s->TargetLost(); });
}

void TweenManager::Clear() {
    auto doomed = std::move(active_);
    doomed.insert(doomed.end(), added_.begin(), added_.end());
    active_.clear();
    added_.clear();
    for (const auto& s : doomed) s->Kill(false);
}

std::size_t TweenManager::ActiveCount() {
    const auto live = [](const std::shared_ptr<TweenState>& s) { return !s->Finished() && !s->TargetLost(); };
    return std::size_t(std::count_if(active_.begin(), active_.end(), live) +
                       std::count_if(added_.begin(), added_.end(), live));
}

int TweenManager::Kill(const Object& target, bool complete) {
    // A copy: completing one tween may start another on the same target.
    std::vector<std::shared_ptr<TweenState>> all = active_;
    all.insert(all.end(), added_.begin(), added_.end());
    int killed = 0;
    for (const auto& s : all) {
        if (s->Finished() || !s->IsTarget(target)) continue;
        s->Kill(complete);
        ++killed;
    }
    if (!stepping_) Prune();
    return killed;
}

} // namespace engine
