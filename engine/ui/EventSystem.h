#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {

class Button;
class Widget;

// Turns the frame's pointer input into interface events. Process() runs once a
// frame, after input was fed and before the world steps:
//  - hit test: the topmost (last drawn) active raycast-target widget under the
//    point, canvases of higher sortOrder first; widgets clipped away by a scroll
//    view do not count;
//  - press: the Button on the hit widget or its nearest ancestor is pressed; a
//    click is a release over the same interactable button (a tap may press and
//    release within one frame);
//  - drag: once the pointer, held, has moved more than kDragThreshold from where it
//    went down, the nearest drag handler of the pressed widget begins a drag (and the
//    press is cancelled); it hears OnDrag every frame; on release the drop handler
//    under the pointer hears OnDrop first, then the dragged one OnEndDrag.
// It also answers Input::IsPointerOverUI(): the hit test, frozen for the pointer's
// position as it stood when this frame's input was processed, so a tap that closes a
// dialog does not fall through to the game.
class EventSystem {
public:
    static constexpr float kDragThreshold = 8.0f;

    static void Process();
    // The topmost raycast-target widget at a canvas point, or null.
    static Widget* WidgetAt(Vec2 point);
    // Presses and releases at the centre of the object's widget through the same
    // path as a tap; true when that object's button was clicked.
    static bool Click(GameObject& buttonObject);
    // The first active object with that name under an active canvas (topmost canvas
    // first, depth first within it), or null.
    static GameObject* FindByName(const std::string& name);
    // Whether a widget catches the pointer at the point (Input's hit test).
    static bool IsOverUI(Vec2 point);
    // Installs IsOverUI as Input's hit test (Process does it too).
    static void Install();

    static bool IsDragging() { return S().press_.dragging; }
    static GameObject* Dragged();
    static Button* PressedButton();

private:
    struct Press {
        bool active = false;
        bool dragging = false;
        Vec2 pressPosition;
        Vec2 lastPosition;
        Ref<GameObject> pressed;      // the hit widget's object at pointer down
        Ref<Button> button;
        Ref<Button> refused;          // a button pressed while it is not interactable
        Ref<Component> dragHandler;   // the component that will hear the drag
    };
    // hitBefore: the widget under the point found earlier in the frame, when nothing
    // has run since; it stands unless letting go of an older press changes the looks.
    static void PointerDown(Press& press, Vec2 point, std::optional<Widget*> hitBefore = std::nullopt);
    static void PointerHeld(Press& press, Vec2 point);
    static void PointerUp(Press& press, Vec2 point);
    static Button* ButtonFor(GameObject* object);
    static Component* DragHandlerFor(GameObject* object);
    static Component* DropHandlerFor(GameObject* object);
    // Keeps whether the point is over the interface for this frame; returns the widget hit.
    static Widget* RememberHit(Vec2 point);

    struct State {
        Press press_;
        Ref<Button> lastClicked_;
        bool frameHitValid_ = false;
        std::uint64_t frameHitFrame_ = 0;
        Vec2 frameHitPoint_;
        bool frameHit_ = false;
    };
    static State& S() { return Process::Current().Get<State>(); }
};

} // namespace engine
