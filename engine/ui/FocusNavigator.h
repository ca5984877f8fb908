#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;
class FocusRing;

// Keyboard (and gamepad) use of the interface, for any Button of any scene. A button
// can take the focus when it is active, interactable, wholly on screen (a panel slid
// out of view takes none) and reachable: a tap at its centre would land on it, so
// buttons under a dialog's dim or an advertisement are out of reach; over a dialog (a layer with a pointer-catching widget over the whole
// canvas at its centre) only the dialog's own buttons count. Reachable buttons are
// ordered as they are read (rows top to bottom, left to right in a row).
//  - Tab moves the focus on; the arrow keys move it on (right, down) and back (left,
//    up) unless a fight holds them and nothing covers its street.
//  - Enter or Space clicks the focused button through the pointer's own path; with
//    nothing focused it first shows the focus on the first reachable button.
//  - Escape clicks the topmost reachable button that backs out (see BacksOut).
// The focus ring shows from the first such key until the pointer moves or goes down.
class FocusNavigator {
public:
    // Runs once a frame after the pointer's events (EventSystem::Process calls it).
    static void Process();
    static Button* Focused();
    static bool RingShown();
    // The reachable buttons, in reading order.
    static std::vector<Button*> Reachable();
    // Whether Escape may click the button: its own backsOut switch when set, else
    // whether its object's name ends in "BackButton" or "CloseButton" (any case).
    static bool BacksOut(const Button& button);
    // A fight that reads the arrow keys holds them while it is on (nests).
    static void HoldArrows() { ++S().arrowHolds_; }
    static void ReleaseArrows() { if (S().arrowHolds_ > 0) --S().arrowHolds_; }

private:
    static bool IsReachable(const Button& button);
    static bool ArrowsFree();
    static void Move(int step);
    static void Activate();
    static void BackOut();
    static void Focus(Button* button);
    static void ShowRing(bool on);

    struct State {
        Ref<Button> focused_;
        Ref<GameObject> ring_;
        bool keyboardMode_ = false;
        int arrowHolds_ = 0;
        Vec2 lastPointer_{};
    };
    static State& S() { return Process::Current().Get<State>(); }
};

} // namespace engine
