/*
 * Turns the polled pointer state into presses, clicks, refusals, drags and drops on widgets, and
 * answers whether a point lies over the interface. Process drives a frame: it tests what is under
 * the pointer, feeds the result through PointerDown, then PointerHeld or PointerUp, and ends with
 * the keyboard focus. Those three steps share one Press record, which Click replaces with a local
 * one to tap a button from code. Hits are resolved to a button or handler by walking up the
 * parents from the widget found.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/DropHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

// An enabled clipping widget that misses the point rules out everything below the object; with no
// such widget nothing is clipped.
bool ClipsAway(const GameObject& object, Vec2 point) {
    for (const auto& c : object.Components())
        if (const auto* w = dynamic_cast<const Widget*>(c.get()); w && w->enabled() && w->ClipsChildren())
            if (!w->ContainsCanvasPoint(point)) return true;
    return false;
}

// The topmost hit in a subtree: children are drawn after their parent, later
// children after earlier ones, later components after earlier ones.
Widget* HitIn(const GameObject& object, Vec2 point) {
    if (!object.activeSelf()) return nullptr;
    if (!ClipsAway(object, point)) {
        const auto& children = object.Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (Widget* hit = HitIn(**it, point)) return hit;
    }
    // The object's own widgets come after its children because they are drawn beneath them. They
    // are tested even when ClipsAway said yes, since clipping concerns the children alone.
    const auto& components = object.Components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto* w = dynamic_cast<Widget*>(it->get());
        if (w && w->enabled() && w->raycastTarget && w->ContainsCanvasPoint(point)) return w;
    }
    return nullptr;
}

// An inactive object hides its whole subtree from the search, and a parent wins over a descendant
// of the same name.
GameObject* FindIn(GameObject& object, const std::string& name) {
    if (!object.activeSelf()) return nullptr;
    if (object.Name() == name) return &object;
    for (GameObject* child : object.Children())
        if (GameObject* found = FindIn(*child, name)) return found;
    return nullptr;
}

// The nearest object wins, and on one object the first matching component. A null object yields
// null, so callers can pass the result of a miss.
template <class Handler>
Component* HandlerUp(GameObject* object) {
    for (GameObject* o = object; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return c.get();
    return nullptr;
}

PointerEventData EventData(Vec2 position, Vec2 pressPosition, Vec2 last, Component* dragged, Widget* under) {
    PointerEventData data;
    data.position = position;
    data.pressPosition = pressPosition;
    // Movement since the previous position: from (100, 50) to (104, 47) the delta is (4, -3).
    data.delta = position - last;
    if (dragged) data.pointerDrag = &dragged->gameObject();
    if (under) data.pointerEnter = &under->gameObject();
    return data;
}

} // namespace


void EventSystem::Process() {
    // A hit test set by hand (a test's) stands until it is cleared.
    if (!Input::HasUiHitTest()) Install();
    if (!World::HasCurrent()) return;
    const Vec2 point = Input::PointerPosition();
    // The answer is frozen on frames with a pointer event (a press, a release, a press
    // held, a touch), where the event pass may change what lies under the pointer
    // before the game asks. Other frames hit-test nothing unless somebody asks.
    const bool pointerEvent = Input::PointerDown() || Input::PointerUp() || S().press_.active || Input::TouchCount() > 0;
    // Empty means no test was made, while a null pointer inside means the test ran and found
    // nothing; PointerDown tells the two apart.
    std::optional<Widget*> hit;
    if (pointerEvent) hit = RememberHit(point);
    else S().frameHitValid_ = false;
    if (Input::PointerDown()) PointerDown(S().press_, point, hit);
    // A release frame skips PointerHeld, so movement seen first on that frame starts no drag.
    // Pressed at x 100, held at 105 and released at 120, the pointer still clicks if it is over
    // the same button.
    if (!Input::PointerUp()) PointerHeld(S().press_, point);
    else PointerUp(S().press_, point);
    FocusNavigator::Process();
}

Widget* EventSystem::WidgetAt(Vec2 point) {
    const std::vector<Canvas*> roots = Canvas::ActiveRoots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (Widget* hit = HitIn((*it)->gameObject(), point)) return hit;
    return nullptr;
}

bool EventSystem::Click(GameObject& buttonObject) {
    if (!buttonObject.activeInHierarchy()) return false;
    const Widget* widget = buttonObject.Get<Widget>();
    if (!widget) widget = buttonObject.GetInChildren<Widget>();
    if (!widget) return false;
    const Vec2 center = widget->CanvasCenter();
    // A press of its own, so a real finger held elsewhere is left alone.
    Press tap;
    // Without this reset, an earlier click on the same button would pass for success when the tap
    // lands on something covering it.
    S().lastClicked_.Reset();
    PointerDown(tap, center);
    PointerUp(tap, center);
    const Button* button = buttonObject.Get<Button>();
    return button && S().lastClicked_.Get() == button;
}

GameObject* EventSystem::FindByName(const std::string& name) {
    const std::vector<Canvas*> roots = Canvas::ActiveRoots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (GameObject* found = FindIn((*it)->gameObject(), name)) return found;
    return nullptr;
}

bool EventSystem::IsOverUI(Vec2 point) {
    if (!World::HasCurrent()) return false;
    // The frozen answer holds through the frame Process ran for, whether the clock's
    // frame count moves on before or after Process in the loop.
    const std::uint64_t frame = Time::FrameCount();
    // An answer kept in frame 10 serves frames 10 and 11; from 12 on, or for another point, the
    // test runs live.
    const bool fresh = frame == S().frameHitFrame_ || frame == S().frameHitFrame_ + 1;
    if (S().frameHitValid_ && fresh && point == S().frameHitPoint_) return S().frameHit_;
    return WidgetAt(point) != nullptr;
}

void EventSystem::Install() {
    Input::SetUiHitTest([](Vec2 point) { return EventSystem::IsOverUI(point); });
}

GameObject* EventSystem::Dragged() {
    Component* handler = S().press_.dragging ? S().press_.dragHandler.Get() : nullptr;
    return handler ? &handler->gameObject() : nullptr;
}

Button* EventSystem::PressedButton() {
    return S().press_.button.Get();
}

void EventSystem::PointerDown(Press& press, Vec2 point, std::optional<Widget*> hitBefore) {
    Button* old = press.button.Get();
    // A press still open when a new one begins loses its pressed look without a click.
    if (old) old->SetPressed(false);
    press = Press{};
    press.active = true;
    press.pressPosition = point;
    press.lastPosition = point;
    // Changing the old button's look may move what lies under the point, so the earlier hit is
    // reused only when there was no old button.
    Widget* hit = hitBefore && !old ? *hitBefore : WidgetAt(point);
    if (!hit) return;
    GameObject* object = &hit->gameObject();
    press.pressed = object;
    // ButtonFor does not skip a button that is not interactable, so such a button takes the
    // refusal instead of passing the press to a button above it.
    if (Button* button = ButtonFor(object); button && button->interactable) {
        press.button = button;
        button->SetPressed(true);
    } else if (button) {
        press.refused = button;
    }
    press.dragHandler = DragHandlerFor(object);
}

void EventSystem::PointerHeld(Press& press, Vec2 point) {
    if (!press.active) return;
    Component* handler = press.dragHandler.Get();
    // Measured from the press point, so slow movement adds up. An offset of (8, 0) is not enough,
    // while (6, 6), about 8.5 long, begins the drag.
    if (!press.dragging && handler && (point - press.pressPosition).Length() > kDragThreshold) {
        press.dragging = true;
        if (Button* button = press.button.Get()) button->SetPressed(false);
        press.button.Reset();
        if (auto* begin = dynamic_cast<BeginDragHandler*>(handler))
            begin->OnBeginDrag(EventData(point, press.pressPosition, press.lastPosition, handler, WidgetAt(point)));
    }
    // Fetched again because OnBeginDrag has just run and may have changed what the reference
    // yields. The frame that begins a drag also delivers OnDrag, with the same delta.
    handler = press.dragHandler.Get();
    if (press.dragging && handler) {
        if (auto* drag = dynamic_cast<DragHandler*>(handler))
            drag->OnDrag(EventData(point, press.pressPosition, press.lastPosition, handler, WidgetAt(point)));
    }
    // Sliding off changes the look but keeps the button in the press, so coming back before
    // release can still click.
    if (Button* button = press.button.Get()) {
        // The pressed look follows the finger on and off the button.
        Widget* under = WidgetAt(point);
        button->SetPressed(under && ButtonFor(&under->gameObject()) == button);
    }
    // Updated last, since the drag events above take their delta from the old value.
    press.lastPosition = point;
}

void EventSystem::PointerUp(Press& press, Vec2 point) {
    if (!press.active) return;
    Widget* under = WidgetAt(point);
    GameObject* underObject = under ? &under->gameObject() : nullptr;
    if (press.dragging) {
        Component* handler = press.dragHandler.Get();
        const PointerEventData data = EventData(point, press.pressPosition, press.lastPosition, handler, under);
        // The drop comes first: a slot reads what is being dragged before the drag
        // ends and clears it.
        if (auto* drop = dynamic_cast<DropHandler*>(DropHandlerFor(underObject))) drop->OnDrop(data);
        if (auto* end = dynamic_cast<EndDragHandler*>(press.dragHandler.Get())) end->OnEndDrag(data);
    } else if (Button* button = press.button.Get()) {
        // Checked again at release because the button may have been switched off or covered since
        // the press.
        if (ButtonFor(underObject) == button && button->interactable && button->IsActiveAndEnabled()) {
            S().lastClicked_ = button;
            button->Click();
        } else {
            button->SetPressed(false);
        }
    } else if (Button* refused = press.refused.Get()) {
        // A button that became interactable during the press gets neither a refusal nor a click.
        if (ButtonFor(underObject) == refused && !refused->interactable && refused->IsActiveAndEnabled())
            refused->onRefused.Invoke();
    }
    // Cleared after the handlers, so IsDragging and Dragged still describe the pointer's drag
    // while OnDrop and OnEndDrag run.
    press = Press{};
}

Button* EventSystem::ButtonFor(GameObject* object) {
    for (GameObject* o = object; o; o = o->Parent())
        if (Button* b = o->Get<Button>(); b && b->enabled()) return b;
    return nullptr;
}

Component* EventSystem::DragHandlerFor(GameObject* object) {
    for (GameObject* o = object; o; o = o->Parent())
        for (const auto& c : o->Components()) {
            Component* comp = c.get();
            if (!comp->IsActiveAndEnabled()) continue;
            // One of the three interfaces is enough, and the same component then receives the
            // whole drag; an ancestor's handler is not consulted for the parts it lacks.
            if (dynamic_cast<BeginDragHandler*>(comp) || dynamic_cast<DragHandler*>(comp) ||
                dynamic_cast<EndDragHandler*>(comp))
                return comp;
        }
    return nullptr;
}

Component* EventSystem::DropHandlerFor(GameObject* object) {
    return HandlerUp<DropHandler>(object);
}

Widget* EventSystem::RememberHit(Vec2 point) {
    Widget* hit = WidgetAt(point);
    S().frameHitValid_ = true;
    S().frameHitFrame_ = Time::FrameCount();
    S().frameHitPoint_ = point;
    // Keeps a yes or no rather than the widget, so the answer holds even if a handler removes that
    // widget later in the frame.
    S().frameHit_ = hit != nullptr;
    return hit;
}

} // namespace engine
