/*
 * Turns fed pointer, touch, key and screen events into state the game can poll during a frame.
 * Each basic feed call tells the observer first and then changes the state, so the observer still
 * sees the state from before the event. Feed and FeedTap go through those same calls and are
 * observed likewise. BeginFrame has to run between two frames and before the new input is fed, or
 * it would wipe presses nobody has read yet.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    State& s = S();
    s.pointerDown_ = false;
    s.pointerUp_ = false;
    s.keysDown_.fill(false);
    // An ended touch stays listed until here, so the game can see its Ended phase for one frame.
    std::erase_if(s.touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : s.touches_)
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
}

void Input::FeedPointerMove(Vec2 p) {
    Tell(InputEvent::Pointer(InputEvent::Kind::PointerMove, p));
    S().pointer_ = p;
}

void Input::FeedPointerDown(Vec2 p) {
    Tell(InputEvent::Pointer(InputEvent::Kind::PointerDown, p));
    S().pointer_ = p;
    S().pointerDown_ = true;
    S().pointerHeld_ = true;
}

void Input::FeedPointerUp(Vec2 p) {
    Tell(InputEvent::Pointer(InputEvent::Kind::PointerUp, p));
    S().pointer_ = p;
    S().pointerUp_ = true;
    S().pointerHeld_ = false;
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vec2 p) {
    Tell(InputEvent::TouchAt(fingerId, phase, p));
    auto it = std::find_if(S().touches_.begin(), S().touches_.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    // A finger not listed yet is added with whatever phase it reports.
    if (it == S().touches_.end()) {
        S().touches_.push_back({fingerId, phase, p});
        return;
    }
    // A touch that began this frame keeps reporting Began until the frame ends.
    if (!(it->phase == TouchPhase::Began && phase == TouchPhase::Moved)) it->phase = phase;
    it->position = p;
}

void Input::FeedKeyDown(Key k) {
    Tell(InputEvent::OfKey(InputEvent::Kind::KeyDown, k));
    S().keysDown_[std::size_t(k)] = true;
    S().keysHeld_[std::size_t(k)] = true;
}

void Input::FeedKeyUp(Key k) {
    Tell(InputEvent::OfKey(InputEvent::Kind::KeyUp, k));
    // keysDown_ is left set, so a key pressed and released within one frame still reads as
    // pressed.
    S().keysHeld_[std::size_t(k)] = false;
}

void Input::SetScreenSize(int w, int h) {
    Tell(InputEvent::Screen(w, h));
    S().screenWidth_ = w;
    S().screenHeight_ = h;
}

void Input::Feed(const InputEvent& e) {
    switch (e.kind) {
    case InputEvent::Kind::PointerMove: FeedPointerMove(e.position); break;
    case InputEvent::Kind::PointerDown: FeedPointerDown(e.position); break;
    case InputEvent::Kind::PointerUp: FeedPointerUp(e.position); break;
    case InputEvent::Kind::Touch: FeedTouch(e.finger, e.phase, e.position); break;
    case InputEvent::Kind::KeyDown: FeedKeyDown(e.key); break;
    case InputEvent::Kind::KeyUp: FeedKeyUp(e.key); break;
    case InputEvent::Kind::ScreenSize: SetScreenSize(e.width, e.height); break;
    }
}

// The order matters: down and then up leaves both edges set and the pointer not held.
void Input::FeedTap(Vec2 p) {
    FeedPointerDown(p);
    FeedPointerUp(p);
}

} // namespace engine
