#pragma once
#include <string>

#include "engine/anim/Animation.h"

namespace engine {

// One animation playing, or queued to play, on the animation state's track. Entry
// time runs from 0 at the start (negative while a delayed start waits) and keeps
// growing; the animation time wraps per loop for a looping entry and stops at the
// end for a non-looping one, which then holds its last pose. A TrackEntry pointer
// handed out by AnimationState is valid until the entry is replaced or the track
// cleared: use it to set timeScale at once, do not keep it.
class TrackEntry {
public:
    TrackEntry(const Animation& animation, bool loop, float delay)
        : animation_(&animation), loop_(loop), delay_(delay) {}

    const Animation& animation() const { return *animation_; }
    const std::string& Name() const { return animation_->Name(); }
    bool Loop() const { return loop_; }
    float Delay() const { return delay_; }

    // Speed of this entry, multiplied with the state's; 0 holds it (and its events).
    float timeScale = 1.0f;

    float TrackTime() const { return float(trackTime_); }
    // Seconds into the animation that Apply poses.
    float AnimationTime() const;
    // A non-looping entry that reached its end.
    bool IsComplete() const { return completed_; }
    // Loops finished so far by a looping entry.
    int CompletedLoops() const { return loops_; }

private:
    friend class AnimationState;
    const Animation* animation_; // owned by the skeleton data the state keeps alive
    bool loop_;
    float delay_;
    double trackTime_ = 0.0;
    double handoverAt_ = 0.0; // entry time of the previous entry at which this one starts
    int loops_ = 0;
    bool started_ = false;    // events at the very start have been considered
    bool completed_ = false;
};

} // namespace engine
