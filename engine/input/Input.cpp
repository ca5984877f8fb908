#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    pointerDown_ = false;
    pointerUp_ = false;
    keysDown_.fill(false);
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : touches_)
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
}

void Input::FeedPointerDown(Vec2 p) {
    pointer_ = p;
    pointerDown_ = true;
    pointerHeld_ = true;
}

void Input::FeedPointerUp(Vec2 p) {
    pointer_ = p;
    pointerUp_ = true;
    pointerHeld_ = false;
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vec2 p) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    if (it == touches_.end()) {
        touches_.push_back({fingerId, phase, p});
        return;
    }
    // A touch that began this frame keeps reporting Began until the frame ends.
    if (!(it->phase == TouchPhase::Began && phase == TouchPhase::Moved)) it->phase = phase;
    it->position = p;
}

void Input::FeedKeyDown(Key k) {
    keysDown_[std::size_t(k)] = true;
    keysHeld_[std::size_t(k)] = true;
}

void Input::FeedKeyUp(Key k) { keysHeld_[std::size_t(k)] = false; }

void Input::FeedTap(Vec2 p) {
    FeedPointerDown(p);
    FeedPointerUp(p);
}

void Input::Reset() {
    pointer_ = {};
    pointerDown_ = pointerHeld_ = pointerUp_ = releaseNext_ = false;
    touches_.clear();
    keysDown_.fill(false);
    keysHeld_.fill(false);
    screenWidth_ = 1280;
    screenHeight_ = 720;
}

} // namespace engine
