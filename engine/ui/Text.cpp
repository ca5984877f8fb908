/*
 * Draws a label by finding its bounding box on the canvas and passing the list an already scaled
 * style under an identity transform. If the object carries an Outline, offset copies of the text
 * go first, so the real text covers their middle.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderServer.h"
#include "engine/ui/Outline.h"

namespace engine {

Text::Text(std::string value, float fontSize, Color colour) : text(std::move(value)) {
    style.size = fontSize;
    style.color = colour;
}

Vec2 Text::PreferredSize() const {
    // Empty text keeps one line's height at zero width, without asking the renderer.
    if (text.empty()) return {0.0f, style.size};
    return RenderServer::Current().MeasureText(text, style);
}

void Text::FitToText(Vec2 padding) {
    const Vec2 measured = PreferredSize();
    size = {measured.x + 2.0f * padding.x, measured.y + 2.0f * padding.y};
}

void Text::Draw(DrawList& list, const Affine& view) const {
    const Color c = style.color * stateTint;
    if (text.empty() || c.a <= 0.0f) return;
    const Affine m = DrawMatrix(view);
    const float scale = m.Scale();
    if (scale <= 0.0f) return;
    // Text is laid out on the canvas: only the box moves and the size scales.
    const Rect box = BoundsUnder(m, LocalRect());
    TextStyle s = style;
    // Size and outline width scale together: size 32 at scale 0.5 is drawn at 16.
    s.size = style.size * scale;
    s.outlineWidth = style.outlineWidth * scale;
    list.SetTransform(Affine{});
    if (const Outline* outline = Outline::On(gameObject())) {
        TextStyle rim = s;
        // The rim gets the alpha left after tinting, not the style's own.
        rim.color = outline->RimColor(c.a);
        // Cleared so the copies do not each carry the style's outline too.
        rim.outline = Color::Clear();
        for (const Vec2& o : outline->Offsets()) list.Text(text, {box.x + o.x, box.y + o.y, box.w, box.h}, rim);
    }
    s.color = c;
    list.Text(text, box, s);
}

} // namespace engine
