/*
 * Keeps a button's press state and turns it into two looks: a tint on the target graphic and a
 * shrink returned by PressView. SetPressed and Click change the state, and LateUpdate then moves
 * pressAmount_ towards 1 or back to 0.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {
// Seconds for the press look to go all the way in or out.
constexpr float kPressTime = 0.08f;
} // namespace

void Button::SetInteractable(bool on) {
    interactable = on;
    if (!on) pressed_ = false;
    ApplyLook();
}

Affine Button::PressView() const {
    if (pressAmount_ <= 0.0f) return Affine{};
    const Widget* target = Target();
    const Vec2 pivot = target ? target->CanvasCenter() : transform().position();
    const float s = 1.0f + (pressScale - 1.0f) * pressAmount_;
    // Applied right to left, this scales about the pivot, which stays in place. Half pressed with
    // pressScale 0.92, s is 1 - 0.08 * 0.5 = 0.96.
    return Affine::Translate(pivot) * Affine::ScaleBy({s, s}) * Affine::Translate(-pivot);
}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().Get<Widget>();
    ApplyLook();
}

void Button::LateUpdate() {
    // Unscaled time: buttons answer the finger while the game is paused.
    const float step = Time::UnscaledDeltaTime() / kPressTime;
    const bool held = pressed_ && interactable;
    if (held || bouncing_) {
        // A frame of 0.02 s adds 0.25. After a click, bouncing_ keeps the amount rising until it
        // reaches 1, then lets it fall.
        pressAmount_ = std::min(1.0f, pressAmount_ + step);
        if (pressAmount_ >= 1.0f) bouncing_ = false;
    } else {
        pressAmount_ = std::max(0.0f, pressAmount_ - step);
    }
    ApplyLook();
}

void Button::OnDisable() {
    pressed_ = false;
    bouncing_ = false;
    pressAmount_ = 0.0f;
    ApplyLook();
}

void Button::SetPressed(bool on) {
    pressed_ = on && interactable;
    ApplyLook();
}

void Button::Click() {
    pressed_ = false;
    bouncing_ = true;
    ApplyLook();
    // Invoked last, so a listener that disables the button has its reset stand.
    onClick.Invoke();
}

void Button::ApplyLook() {
    Widget* target = Target();
    if (!target) return;
    if (!interactable) target->stateTint = disabledColor;
    else if (pressed_ || bouncing_) target->stateTint = pressedColor;
    else target->stateTint = normalColor;
}

Widget* Button::Target() const {
    return targetGraphic.Get();
}

} // namespace engine
