/*
 * Turns fed events into the input state of the current frame. The feeding functions set flags and
 * BeginFrame() clears those that last one frame, so it must run after the game has read a frame
 * and before the next events are fed; held flags and the pointer position survive it.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    State& s = S();
    s.pointerDown_ = false;
    s.pointerUp_ = false;
    s.keysDown_.fill(false);
    // An ended touch stays listed until here, so readers can see its Ended phase during that
    // frame.
    std::erase_if(s.touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : s.touches_)
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
}

void Input::FeedPointerDown(Vec2 p) {
    S().pointer_ = p;
    S().pointerDown_ = true;
    S().pointerHeld_ = true;
}

void Input::FeedPointerUp(Vec2 p) {
    S().pointer_ = p;
    S().pointerUp_ = true;
    S().pointerHeld_ = false;
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vec2 p) {
    auto it = std::find_if(S().touches_.begin(), S().touches_.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    if (it == S().touches_.end()) {
        S().touches_.push_back({fingerId, phase, p});
        return;
    }
    // A touch that began this frame keeps reporting Began until the frame ends.
    if (!(it->phase == TouchPhase::Began && phase == TouchPhase::Moved)) it->phase = phase;
    it->position = p;
}

void Input::FeedKeyDown(Key k) {
    S().keysDown_[std::size_t(k)] = true;
    S().keysHeld_[std::size_t(k)] = true;
}

void Input::FeedKeyUp(Key k) { S().keysHeld_[std::size_t(k)] = false; }

// Leaves both edges set but held false, so code that polls only PointerHeld() does not notice a
// tap.
void Input::FeedTap(Vec2 p) {
    FeedPointerDown(p);
    FeedPointerUp(p);
}

} // namespace engine
