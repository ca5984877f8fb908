#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Process.h"
#include "engine/core/Vec2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

namespace engine {

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position; // canvas pixels
};

// This frame's input: the primary pointer (mouse or first touch), touches, keys and
// the screen width, all in canvas pixels of the reference resolution. Fed by SDL
// events, by an input script or by tests; read by the game. "Down" means pressed
// during this frame.
class Input {
public:
    static bool PointerDown() { return S().pointerDown_; }
    static bool PointerHeld() { return S().pointerHeld_; }
    static bool PointerUp() { return S().pointerUp_; }
    static Vec2 PointerPosition() { return S().pointer_; }
    static int TouchCount() { return int(S().touches_.size()); }
    static const Touch& GetTouch(int i) { return S().touches_.at(std::size_t(i)); }
    static bool KeyDown(Key k) { return S().keysDown_[std::size_t(k)]; }
    static bool KeyHeld(Key k) { return S().keysHeld_[std::size_t(k)]; }
    static int ScreenWidth() { return S().screenWidth_; }
    static int ScreenHeight() { return S().screenHeight_; }
    // Whether the pointer (or a touch position) is over an interface widget that
    // catches it; answered by the interface layer's hit test.
    static bool IsPointerOverUI() { return IsOverUI(S().pointer_); }
    static bool IsOverUI(Vec2 position) { return S().overUi_ ? S().overUi_(position) : false; }
    static void SetUiHitTest(std::function<bool(Vec2)> test) { S().overUi_ = std::move(test); }
    static bool HasUiHitTest() { return bool(S().overUi_); }

    // Feeding. BeginFrame clears the per-frame edges and ended touches.
    static void BeginFrame();
    static void FeedPointerMove(Vec2 p);
    static void FeedPointerDown(Vec2 p);
    static void FeedPointerUp(Vec2 p);
    static void FeedTouch(int fingerId, TouchPhase phase, Vec2 p);
    static void FeedKeyDown(Key k);
    static void FeedKeyUp(Key k);
    // A tap: pointer down and up within this frame at p (the way scripts tap).
    static void FeedTap(Vec2 p);
    static void SetScreenSize(int w, int h);
    // Feeds one event as the Feed call of its kind would.
    static void Feed(const InputEvent& event);
    // Told of every event fed from here on, whoever feeds it (the platform, a script,
    // the built-in player): a replay's recorder listens here. Empty stops it.
    static void SetFeedObserver(std::function<void(const InputEvent&)> observer) { S().observer_ = std::move(observer); }

private:
    struct State {
        Vec2 pointer_{};
        bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false, releaseNext_ = false;
        std::vector<Touch> touches_;
        std::array<bool, std::size_t(Key::Count)> keysDown_{}, keysHeld_{};
        int screenWidth_ = 1280, screenHeight_ = 720;
        std::function<bool(Vec2)> overUi_;
        std::function<void(const InputEvent&)> observer_;
    };
    static void Tell(const InputEvent& event) {
        if (S().observer_) S().observer_(event);
    }
    static State& S() { return Process::Current().Get<State>(); }
};

} // namespace engine
