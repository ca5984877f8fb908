#pragma once
#include <optional>

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class Widget;

// A pressable control. It needs a raycast-target widget on its object or below it
// (usually the Image that is its face). The EventSystem presses it when the pointer
// goes down on it and clicks it when the pointer comes up on it again; a drag that
// starts on it cancels the press. Looks: the target graphic is tinted normal,
// pressed or disabled, and the button and its children shrink a little while held
// (and bounce once on a click).
class Button : public Component {
public:
    bool interactable = true;
    // The widget tinted by the state; the widget on the same object when left empty.
    Ref<Widget> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.8f, 0.8f, 0.8f, 1.0f};
    Color disabledColor{0.55f, 0.55f, 0.6f, 0.85f};
    // Scale of the button while fully pressed.
    float pressScale = 0.92f;
    // Whether Escape (a gamepad's B) clicks it; unset, its name decides
    // (FocusNavigator::BacksOut).
    std::optional<bool> backsOut;

    Event<> onClick;
    // A press that ended on the button while it was not interactable: the game may
    // say why (no video to show yet). A drag that starts on it is no such press.
    Event<> onRefused;

    void SetInteractable(bool on);
    bool IsPressed() const { return pressed_; }
    // How far the press look has gone, 0 (rest) to 1 (fully pressed).
    float PressAmount() const { return pressAmount_; }
    // The extra transform (canvas space) the button and its children are drawn with.
    Affine PressView() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend class EventSystem;
    void SetPressed(bool on);
    // Called by the event system when a press ends on the button.
    void Click();
    void ApplyLook();
    Widget* Target() const;

    bool pressed_ = false;
    float pressAmount_ = 0.0f;
    bool bouncing_ = false;   // a click kicks the press look once, for one-frame taps
};

} // namespace engine
