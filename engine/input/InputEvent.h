#pragma once
#include "engine/core/Vec2.h"
#include "engine/input/Key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One thing fed to the frame's input, as it was fed: what a replay keeps of a run's
// input and feeds again on the same frame. Only the fields of its kind mean anything.
struct InputEvent {
    enum class Kind { PointerMove, PointerDown, PointerUp, Touch, KeyDown, KeyUp, ScreenSize };
    Kind kind = Kind::PointerMove;
    Vec2 position;        // pointer and touch kinds, canvas pixels
    int finger = 0;       // Touch
    TouchPhase phase = TouchPhase::Began; // Touch
    Key key = Key::Left;  // KeyDown, KeyUp
    int width = 0, height = 0; // ScreenSize

    static InputEvent Pointer(Kind kind, Vec2 p) { InputEvent e; e.kind = kind; e.position = p; return e; }
    static InputEvent TouchAt(int finger, TouchPhase phase, Vec2 p) {
        InputEvent e = Pointer(Kind::Touch, p);
        e.finger = finger;
        e.phase = phase;
        return e;
    }
    static InputEvent OfKey(Kind kind, Key key) { InputEvent e; e.kind = kind; e.key = key; return e; }
    static InputEvent Screen(int width, int height) {
        InputEvent e;
        e.kind = Kind::ScreenSize;
        e.width = width;
        e.height = height;
        return e;
    }

    bool operator==(const InputEvent&) const = default;
};

} // namespace engine
