#pragma once
#include <deque>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"

namespace engine {

class Skeleton;

// Plays a skeleton's animations on a single track: a current entry and a queue of
// entries that follow it. A queued entry takes over when the current one is done -
// a non-looping one at its end, a looping one at the end of the loop in progress -
// plus the queued entry's delay; completion and hand-over happen in the same Update
// and the left-over time carries into the new entry. Events and completions are
// raised from Update, in time order; a listener may set, queue or clear animations,
// which then takes effect from the next Update.
class AnimationState {
public:
    AnimationState() = default;
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
    // Entries are not shared between states.
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    AnimationState(AnimationState&&) = default;
    AnimationState& operator=(AnimationState&&) = default;

    bool HasData() const { return data_ != nullptr; }
    const SkeletonData* Data() const { return data_.get(); }
    // Switches to other skeleton data: the track is cleared, listeners are kept.
    void SetData(std::shared_ptr<const SkeletonData> data);

    // Speed of the whole state, multiplied with each entry's; 0 freezes it.
    float timeScale = 1.0f;

    // Replaces the current entry and empties the queue. Unknown name: error logged, null.
    TrackEntry* SetAnimation(const std::string& name, bool loop);
    // Queues after the last queued entry (or the current one); with nothing playing
    // it starts at once (after delay). Unknown name: error logged, null.
    TrackEntry* AddAnimation(const std::string& name, bool loop, float delay = 0.0f);
    // Stops playing; the skeleton keeps its last pose.
    void ClearTrack();

    const TrackEntry* Current() const { return current_.get(); }
    TrackEntry* Current() { return current_.get(); }
    std::size_t QueuedCount() const { return queue_.size(); }

    // Advances by dt seconds (already in game time) and raises events and completions.
    void Update(float dt);
    // Poses the skeleton at the current entry's time over its set-up pose (worked out
    // as the skeleton is read); with no current entry the skeleton is left as it is.
    void Apply(Skeleton& skeleton) const;

    // The finished animation's name: once per loop of a looping entry, once at the
    // end of a non-looping one.
    Event<const std::string&> OnComplete;
    // The event's name, once each time the animation passes its time.
    Event<const std::string&> OnEvent;

private:
    using EntryPtr = std::shared_ptr<TrackEntry>;
    const Animation* Find(const std::string& name) const;
    void ScheduleFront();
    // Moves entry to entry time `to`, raising what it passes; false when a listener
    // replaced the current entry or cleared the track.
    bool Advance(const EntryPtr& entry, double to);
    bool RaiseEvents(const EntryPtr& entry, double from, double to, bool includeFrom);
    bool RaiseComplete(const EntryPtr& entry);

    std::shared_ptr<const SkeletonData> data_;
    EntryPtr current_;
    std::deque<EntryPtr> queue_;
};

} // namespace engine
