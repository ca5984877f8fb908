/*
 * Keeps a bar's value inside 0..1 and paints it as nested rounded rects: rim, track inset by
 * rimWidth, then a fill inset again by padding. SetValue notifies listeners only on a real change,
 * while Draw reads the public value field afresh and clamps it itself, since code may write that
 * field directly.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/ui/SpritePalette.h"
#include "engine/ui/SpritePen.h"

namespace engine {

void Slider::SetValue(float v) {
    const float clamped = std::clamp(v, 0.0f, 1.0f);
    if (clamped == value) return;
    value = clamped;
    onValueChanged.Invoke(value);
}

void Slider::Draw(DrawList& list, const Affine& view) const {
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    list.SetTransform(DrawMatrix(view));
    const Rect r = LocalRect();
    const SpritePen pen(list, r, stateTint, false);
    pen.RoundedRect(r, r.h * 0.5f, rimColor);
    const Rect track = r.Inset(rimWidth);
    pen.RoundedRect(track, track.h * 0.5f, backgroundColor);
    const Rect inner = track.Inset(padding);
    const float v = std::clamp(value, 0.0f, 1.0f);
    if (v > 0.0f && inner.w > 0.0f && inner.h > 0.0f) {
        const Rect fill{inner.x, inner.y, inner.w * v, inner.h};
        pen.RoundedRect(fill, fill.h * 0.5f, fillColor);
        // The lit upper half of the fill.
        const float shineH = fill.h * 0.38f;
        // The shine is inset by 0.35 of the fill's height at each end, so a fill no wider than it
        // is tall goes without.
        if (fill.w > fill.h)
            pen.RoundedRect({fill.x + fill.h * 0.35f, fill.y + fill.h * 0.12f, fill.w - fill.h * 0.7f, shineH},
                            shineH * 0.5f, SpritePalette::kShine);
    }
    list.SetTransform(Affine{});
}

} // namespace engine
