#pragma once
#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Drawable.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace engine {

// A rectangle of the interface: size in canvas pixels around a pivot (0..1 in its own
// rect, (0.5, 0.5) is the centre). The transform's position is the pivot's place;
// scale and rotation turn the rect around it. A bare Widget draws nothing and serves
// as a layout container or an invisible touch blocker; Image, Text, Slider and
// ScrollSnap draw. Only raycastTarget widgets catch the pointer.
class Widget : public Drawable {
public:
    Vec2 size{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};
    bool raycastTarget = false;
    // Multiplies the widget's colour; set by the Button that uses it as its look.
    Color stateTint = Color::White();

    // The rect in the widget's own space: the pivot is the origin.
    Rect LocalRect() const;
    // Axis-aligned bounds on the canvas, scale and rotation included.
    Rect CanvasRect() const;
    // The centre of the rect on the canvas.
    Vec2 CanvasCenter() const;
    // Exact test against the (possibly rotated) rect.
    bool ContainsCanvasPoint(Vec2 point) const;

    // The colour fades and tints work on; white for widgets without one.
    virtual Color GetColor() const { return Color::White(); }
    virtual void SetColor(Color) {}

    // Widgets that clip their children (a scroll view) also hide them from the pointer
    // outside their rect; DrawAfterChildren closes what Draw opened.
    virtual bool ClipsChildren() const { return false; }
    virtual void DrawAfterChildren(DrawList&, const Affine& /*view*/) const {}

    void Draw(DrawList&, const Affine& /*view*/) const override {}

protected:
    // Maps the widget's own space to canvas pixels for drawing.
    Affine DrawMatrix(const Affine& view) const;
    // Bounds of the local rect under a matrix.
    static Rect BoundsUnder(const Affine& m, const Rect& local);
};

} // namespace engine
