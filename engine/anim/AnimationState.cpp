/*
 * Moves one current entry through time, raises the events and completions it passes, and hands
 * over to queued entries. Update cuts a step at the hand-over time, Advance plays each part, and
 * the time left goes to the next entry. Listeners run in the middle of this and may change the
 * track, so the raising methods report whether the entry is still current, and Update stops when
 * it is not.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Bounds on the work of one Update, so content with zero-length animations or a huge
// step cannot stall a frame.
constexpr int kMaxHandoversPerUpdate = 16;
constexpr int kMaxLoopsPerUpdate = 64;

} // namespace

const Animation* AnimationState::Find(const std::string& name) const {
    const Animation* animation = data_ ? data_->FindAnimation(name) : nullptr;
    if (!animation)
        Log::Error("Animation not found: \"" + name + "\" in skeleton " + (data_ ? data_->Name() : "(none)"));
    return animation;
}

TrackEntry* AnimationState::SetAnimation(const std::string& name, bool loop) {
    const Animation* animation = Find(name);
    if (!animation) return nullptr;
    // Reached only with a known name, so a failed lookup leaves the track as it was.
    queue_.clear();
    current_ = std::make_shared<TrackEntry>(*animation, loop, 0.0f);
    return current_.get();
}

TrackEntry* AnimationState::AddAnimation(const std::string& name, bool loop, float delay) {
    const Animation* animation = Find(name);
    if (!animation) return nullptr;
    auto entry = std::make_shared<TrackEntry>(*animation, loop, std::max(delay, 0.0f));
    if (!current_) {
        // A negative time counts the delay down: a delay of 0.5 starts at -0.5, and Advance raises
        // nothing before 0.
        entry->trackTime_ = -double(entry->delay_);
        current_ = std::move(entry);
        return current_.get();
    }
    queue_.push_back(std::move(entry));
    // Only the front has a hand-over time; the others get theirs on reaching the front, as it
    // depends on the entry playing then.
    if (queue_.size() == 1) ScheduleFront();
    return queue_.back().get();
}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    ClearTrack();
    data_ = std::move(data);
}

void AnimationState::ClearTrack() {
    current_.reset();
    queue_.clear();
}

// The entry time of the current entry at which the front of the queue takes over.
void AnimationState::ScheduleFront() {
    if (queue_.empty() || !current_) return;
    const TrackEntry& c = *current_;
    const double duration = c.animation_->Duration();
    double end = 0.0;
    if (!c.loop_)
        end = std::max(duration, c.trackTime_);
    else if (duration <= 0.0)
        end = std::max(c.trackTime_, 0.0);
    else
        end = (c.loops_ + 1) * duration;
    // A loop of length 2 with one loop done ends at 4, so a delay of 0.5 hands over at 4.5. A
    // finished non-looping entry counts the delay from its present time.
    queue_.front()->handoverAt_ = end + queue_.front()->delay_;
}

void AnimationState::Update(float dt) {
    double remaining = double(dt) * double(timeScale);
    if (!(remaining > 0.0)) return;
    for (int handovers = 0; current_ && handovers <= kMaxHandoversPerUpdate; ++handovers) {
        // This copy keeps the entry alive if a listener replaces current_.
        const EntryPtr entry = current_;
        const double speed = entry->timeScale;
        if (!(speed > 0.0)) return;
        const double to = entry->trackTime_ + remaining * speed;
        const EntryPtr next = queue_.empty() ? nullptr : queue_.front();
        if (!next || to < next->handoverAt_) {
            Advance(entry, to);
            return;
        }
        const double at = std::max(next->handoverAt_, entry->trackTime_);
        // Track time is converted back to state time: going from 0.9 to 1.0 at speed 2 uses 0.05
        // of the step.
        remaining = std::max(0.0, remaining - (at - entry->trackTime_) / speed);
        if (!Advance(entry, at)) return;
        if (current_ != entry || queue_.empty() || queue_.front() != next) return;
        queue_.pop_front();
        current_ = next;
        // Must follow the change of current_, whose length and loops set the new front's time.
        ScheduleFront();
    }
}

bool AnimationState::Advance(const EntryPtr& entry, double to) {
    TrackEntry& e = *entry;
    const double from = e.trackTime_;
    e.trackTime_ = to;
    if (to < 0.0) return true; // a delayed start still waiting
    // Later ranges leave out their start, so an event on the border of two updates is raised once;
    // the first must include it, or events at 0 would be lost.
    const bool includeFrom = !e.started_;
    e.started_ = true;
    const double duration = e.animation_->Duration();

    if (!e.loop_) {
        if (e.completed_) return true;
        if (!RaiseEvents(entry, std::max(from, 0.0), std::min(to, duration), includeFrom)) return false;
        if (to < duration) return true;
        e.completed_ = true;
        return RaiseComplete(entry);
    }
    if (duration <= 0.0) {
        // A looping animation without length finishes a loop every update.
        if (!RaiseEvents(entry, 0.0, 0.0, includeFrom)) return false;
        ++e.loops_;
        return RaiseComplete(entry);
    }
    // Time within the current loop. With length 2, going from 3 to 6.5 raises (1, 2], [0, 2] and
    // [0, 0.5], with two completions.
    double cursor = std::max(from, 0.0) - e.loops_ * duration;
    bool include = includeFrom;
    for (int wraps = 0; to >= (e.loops_ + 1) * duration; ++wraps) {
        if (wraps == kMaxLoopsPerUpdate) {
            // Loops skipped whole raise nothing; the last one plays from its start.
            e.loops_ = int(to / duration);
            cursor = 0.0;
            include = true;
            break;
        }
        if (!RaiseEvents(entry, cursor, duration, include)) return false;
        // Counted before the listener runs, so an entry queued from OnComplete waits for the end
        // of the following loop.
        ++e.loops_;
        if (!RaiseComplete(entry)) return false;
        cursor = 0.0;
        include = true;
    }
    return RaiseEvents(entry, cursor, to - e.loops_ * duration, include);
}

bool AnimationState::RaiseEvents(const EntryPtr& entry, double from, double to, bool includeFrom) {
    return entry->animation_->ForEachEvent(float(from), float(to), includeFrom, [this, &entry](const Animation::EventKey& e) {
        OnEvent.Invoke(e.name);
        // Compares entries, not names: restarting the same animation makes a new entry and also
        // stops the old one's events.
        return current_ == entry;
    });
}

bool AnimationState::RaiseComplete(const EntryPtr& entry) {
    OnComplete.Invoke(entry->Name());
    return current_ == entry;
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // A skeleton of other data would be posed with the wrong bone indices.
    if (!current_ || skeleton.Data() != data_.get()) return;
    skeleton.Pose(current_->animation(), current_->AnimationTime());
}

} // namespace engine
