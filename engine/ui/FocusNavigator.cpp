#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// Centres this close in height share a row.
constexpr float kRowHeight = 48.0f;

const Widget* FaceOf(const Button& button) {
    const GameObject& o = button.gameObject();
    if (const Widget* w = o.Get<Widget>()) return w;
    return o.GetInChildren<Widget>();
}

bool EndsWith(const std::string& text, const std::string& tail) {
    if (tail.size() > text.size()) return false;
    return std::equal(tail.rbegin(), tail.rend(), text.rbegin(),
                      [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); });
}

// The top object of a modal layer (a dialog or an advertisement: something with a
// pointer-catching widget over the whole canvas) at the canvas centre, or null.
const GameObject* ModalLayer() {
    Widget* hit = EventSystem::WidgetAt(Canvas::kSize * 0.5f);
    if (!hit) return nullptr;
    const GameObject* top = &hit->gameObject();
    while (top->Parent() && !top->Parent()->Get<Canvas>()) top = top->Parent();
    std::vector<Widget*> widgets;
    top->GetAllInChildren<Widget>(widgets);
    for (const Widget* w : widgets) {
        const Rect r = w->CanvasRect();
        if (w->raycastTarget && r.w >= Canvas::kSize.x * 0.95f && r.h >= Canvas::kSize.y * 0.95f) return top;
    }
    return nullptr;
}

bool Within(const GameObject& object, const GameObject& root) {
    for (const GameObject* o = &object; o; o = o->Parent())
        if (o == &root) return true;
    return false;
}

Button* ButtonAbove(Widget* hit) {
    for (GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->Parent())
        if (Button* b = o->Get<Button>(); b && b->enabled()) return b;
    return nullptr;
}

// A panel slid out of view keeps its buttons hittable where no pointer can go:
// a button counts only when its face lies on screen (a pixel or two of rounding
// allowed) and is not folded to nothing.
bool OnScreen(const Rect& r) {
    constexpr float kSlack = 2.0f;
    return r.w > 1.0f && r.h > 1.0f && r.x >= -kSlack && r.y >= -kSlack && r.x + r.w <= Canvas::kSize.x + kSlack &&
           r.y + r.h <= Canvas::kSize.y + kSlack;
}

} // namespace

void FocusNavigator::Process() {
    if (!World::HasCurrent()) return;
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerDown() || pointer != S().lastPointer_) {
        S().keyboardMode_ = false;
        ShowRing(false);
    }
    S().lastPointer_ = pointer;

    // The hit tests of ArrowsFree only when an arrow key was pressed: a fight's frames
    // pay nothing for the menus.
    const bool anyArrow = Input::KeyDown(Key::Right) || Input::KeyDown(Key::Down) || Input::KeyDown(Key::Left) ||
                          Input::KeyDown(Key::Up);
    const bool arrows = anyArrow && ArrowsFree();
    int step = 0;
    if (Input::KeyDown(Key::Tab)) step += 1;
    if (arrows && (Input::KeyDown(Key::Right) || Input::KeyDown(Key::Down))) step += 1;
    if (arrows && (Input::KeyDown(Key::Left) || Input::KeyDown(Key::Up))) step -= 1;
    if (Input::KeyDown(Key::Tab) || (arrows && step != 0)) Move(step);
    if (Input::KeyDown(Key::Enter) || Input::KeyDown(Key::Space)) Activate();
    if (Input::KeyDown(Key::Escape)) BackOut();

    if (!S().keyboardMode_) return;
    // A dialog that opened over the focus, or a button that went, moves it to the
    // first button of what is now on top.
    if (Button* b = S().focused_.Get(); !b || !IsReachable(*b)) {
        const std::vector<Button*> reachable = Reachable();
        Focus(reachable.empty() ? nullptr : reachable.front());
    }
    ShowRing(S().focused_.Get() != nullptr);
}

Button* FocusNavigator::Focused() { return S().focused_.Get(); }

bool FocusNavigator::RingShown() {
    const GameObject* ring = S().ring_.Get();
    return ring && ring->activeInHierarchy();
}

bool FocusNavigator::IsReachable(const Button& button) {
    if (!button.IsActiveAndEnabled() || !button.interactable) return false;
    const Widget* face = FaceOf(button);
    if (!face || !OnScreen(face->CanvasRect())) return false;
    return ButtonAbove(EventSystem::WidgetAt(face->CanvasCenter())) == &button;
}

std::vector<Button*> FocusNavigator::Reachable() {
    std::vector<Button*> out;
    if (!World::HasCurrent()) return out;
    for (Button* b : World::Current().FindObjectsOfType<Button>())
        if (IsReachable(*b)) out.push_back(b);
    // Over a dialog the focus stays in the dialog, though a top bar drawn above it
    // may still catch the pointer.
    if (const GameObject* modal = ModalLayer()) {
        std::vector<Button*> inside;
        for (Button* b : out)
            if (Within(b->gameObject(), *modal)) inside.push_back(b);
        if (!inside.empty()) out = std::move(inside);
    }
    std::stable_sort(out.begin(), out.end(), [](const Button* a, const Button* b) {
        const Vec2 pa = FaceOf(*a)->CanvasCenter(), pb = FaceOf(*b)->CanvasCenter();
        const float ra = std::floor(pa.y / kRowHeight), rb = std::floor(pb.y / kRowHeight);
        return ra != rb ? ra < rb : pa.x < pb.x;
    });
    return out;
}

bool FocusNavigator::BacksOut(const Button& button) {
    if (button.backsOut) return *button.backsOut;
    const std::string& name = button.gameObject().Name();
    return EndsWith(name, "BackButton") || EndsWith(name, "CloseButton");
}

bool FocusNavigator::ArrowsFree() {
    if (S().arrowHolds_ == 0) return true;
    // A fight holds the arrows, unless something covers both halves of its street.
    const float w = float(Input::ScreenWidth()), h = float(Input::ScreenHeight());
    return EventSystem::WidgetAt({w * 0.25f, h * 0.72f}) && EventSystem::WidgetAt({w * 0.75f, h * 0.72f});
}

void FocusNavigator::Move(int step) {
    const std::vector<Button*> reachable = Reachable();
    if (reachable.empty()) return;
    const auto it = std::find(reachable.begin(), reachable.end(), S().focused_.Get());
    if (!S().keyboardMode_ || it == reachable.end()) {
        // The first key shows where the focus is before it moves anything.
        S().keyboardMode_ = true;
        Focus(it == reachable.end() ? reachable.front() : *it);
        return;
    }
    const long n = long(reachable.size());
    const long next = ((long(it - reachable.begin()) + step) % n + n) % n;
    Focus(reachable[std::size_t(next)]);
}

void FocusNavigator::Activate() {
    Button* b = S().focused_.Get();
    if (!S().keyboardMode_ || !b || !IsReachable(*b)) {
        Move(0);
        return;
    }
    EventSystem::Click(b->gameObject());
}

void FocusNavigator::BackOut() {
    // The topmost first: Reachable already dropped what lies under a dialog.
    const std::vector<Button*> reachable = Reachable();
    for (Button* b : reachable)
        if (BacksOut(*b)) {
            EventSystem::Click(b->gameObject());
            return;
        }
}

void FocusNavigator::Focus(Button* button) {
    S().focused_ = button;
    if (!button) {
        ShowRing(false);
        return;
    }
    GameObject* ring = S().ring_.Get();
    if (!ring) {
        ring = &button->gameObject().world().Create("focusRing", &button->gameObject());
        ring->Add<FocusRing>().raycastTarget = false;
        S().ring_ = *ring;
    } else if (ring->Parent() != &button->gameObject()) {
        ring->SetParent(&button->gameObject());
    }
    ring->transform().localPosition = {};
    ShowRing(S().keyboardMode_);
}

void FocusNavigator::ShowRing(bool on) {
    if (GameObject* ring = S().ring_.Get()) ring->SetActive(on && S().focused_.Get() != nullptr);
}

} // namespace engine
