#pragma once
#include "engine/ui/Widget.h"

namespace engine {

// The keyboard focus mark: a bright rounded ring drawn around the widget of the
// object it is a child of (the focused button) and the images and labels on it, a
// little outside their edge. It never catches the pointer. FocusNavigator moves it
// from button to button.
class FocusRing : public Widget {
public:
    static constexpr float kPadding = 7.0f;
    static constexpr float kWidth = 5.0f;

    // What the ring goes round, in the owner's own space: its face and every image and
    // label below it.
    static Rect Encircled(const GameObject& owner, const Widget& face);

    void Draw(DrawList& list, const Affine& view) const override;
};

} // namespace engine
