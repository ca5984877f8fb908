#pragma once
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/ui/Widget.h"

namespace engine {

// A horizontal bar showing a value from 0 (empty) to 1 (full): a dark rounded
// track with a rim and a rounded fill growing from the left. Display only (the duel's
// time bar, progress signs); it lets the pointer through.
class Slider : public Widget {
public:
    float value = 0.0f;
    Color backgroundColor = Color::Rgb8(40, 44, 70, 235);
    Color fillColor = Color::Rgb8(255, 200, 48);
    Color rimColor = Color::Rgb8(16, 18, 32);
    float rimWidth = 3.0f;
    // Gap between the track's edge and the fill.
    float padding = 3.0f;

    // Raised with the new value when SetValue changes it.
    Event<float> onValueChanged;

    // Clamps to 0..1.
    void SetValue(float v);

    void Draw(DrawList& list, const Affine& view) const override;
};

} // namespace engine
