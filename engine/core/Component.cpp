#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

// The empty hooks say they are empty: the world's passes leave this component out
// from the next frame on.
void Component::Update() {
    updates_ = false;
    if (owner_) owner_->world().MembersChanged();
}

void Component::LateUpdate() {
    lateUpdates_ = false;
    if (owner_) owner_->world().MembersChanged();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyPending_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_) owner_->world().MembersChanged();
    if (!owner_ || !awoken_) return;
    if (on && owner_->activeInHierarchy()) owner_->world().CallEnable(*this);
    if (!on) owner_->world().CallDisable(*this);
}

void Component::StartRoutine(Routine routine) {
    // A switched-off or destroyed owner never runs a routine.
    if (!IsActiveAndEnabled()) return;
    routine.Begin(Time::FrameCount());
    if (routine.Done()) return;
    // Growing routines_ while one of its elements runs would move that element.
    (ticking_ ? incoming_ : routines_).push_back(std::move(routine));
    owner_->world().RoutineStarted();
}

void Component::StopAllRoutines() {
    if (!ticking_) {
        routines_.clear();
        return;
    }
    incoming_.clear();
    // The running routine's frame must outlive its own resumption: park them all.
    if (stopped_.empty()) {
        stopped_ = std::move(routines_);
    } else {
        for (auto& r : routines_) stopped_.push_back(std::move(r));
    }
    routines_.clear();
}

namespace {
Routine DelayedCall(float delay, std::function<void()> action) {
    co_await WaitSeconds{delay};
    action();
}
} // namespace

void Component::Schedule(float delay, std::function<void()> action) {
    StartRoutine(DelayedCall(delay, std::move(action)));
}

void Component::TickRoutines(float scaledDt, float unscaledDt) {
    // Routines started while ticking are appended; tick only those present now.
    ticking_ = true;
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        if (!IsActiveAndEnabled()) break; // a routine switched its owner off
        routines_[i].Tick(scaledDt, unscaledDt, Time::FrameCount());
    }
    ticking_ = false;
    stopped_.clear();
    std::erase_if(routines_, [](const Routine& r) { return r.Done(); });
    for (auto& r : incoming_) routines_.push_back(std::move(r));
    incoming_.clear();
}

} // namespace engine
