#pragma once
#include "engine/ui/Widget.h"

namespace engine {

// The keyboard focus mark: a bright rounded ring drawn around the widget of the
// object it is a child of (the focused button), a little outside its edge. It never
// catches the pointer. FocusNavigator moves it from button to button.
class FocusRing : public Widget {
public:
    static constexpr float kPadding = 7.0f;
    static constexpr float kWidth = 5.0f;

    void Draw(DrawList& list, const Affine& view) const override;
};

} // namespace engine
