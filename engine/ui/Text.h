#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Widget.h"

namespace engine {

// A one-line label drawn in its rect with the game's bold font: aligned left, centre
// or right and centred vertically; it never wraps. The font size follows the
// widget's scale, so a dialog that scales in scales its labels too. Labels let the
// pointer through unless raycastTarget is set.
class Text : public Widget {
public:
    std::string text;
    TextStyle style;

    Text() = default;
    explicit Text(std::string value, float fontSize = 32.0f, Color colour = Color::White());

    Color color() const { return style.color; }
    Color GetColor() const override { return style.color; }
    void SetColor(Color c) override { style.color = c; }
    void SetText(std::string value) { text = std::move(value); }

    // The size the current text takes at the current style (from the renderer).
    Vec2 PreferredSize() const;
    // Sets size to the preferred size plus padding on every side.
    void FitToText(Vec2 padding = {});

    void Draw(DrawList& list, const Affine& view) const override;
};

} // namespace engine
