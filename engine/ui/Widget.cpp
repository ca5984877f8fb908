/*
 * Relates a widget's own rect, whose origin is the pivot, to the canvas through the transform's
 * world matrix. Bounds and drawing map points forward; hit testing maps the point back through the
 * inverse, so a rotated widget is tested by its real shape and not its bounding box.
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Inverse of an affine map; false when it collapses the plane (a zero scale).
bool Invert(const Affine& m, Affine& out) {
    const float det = m.a * m.d - m.b * m.c;
    // On failure out is left untouched, so the caller must check the result before using it.
    if (std::fabs(det) < 1e-9f) return false;
    const float inv = 1.0f / det;
    out.a = m.d * inv;
    out.b = -m.b * inv;
    out.c = -m.c * inv;
    out.d = m.a * inv;
    // Needs the inverted linear part from the lines above. A scale of 2 with tx 10 inverts to a
    // scale of 0.5 with tx -5.
    out.tx = -(out.a * m.tx + out.c * m.ty);
    out.ty = -(out.b * m.tx + out.d * m.ty);
    return true;
}

} // namespace

Rect Widget::LocalRect() const {
    // Size 100 x 40 with a centred pivot starts at (-50, -20).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect Widget::CanvasRect() const {
    return BoundsUnder(transform().WorldMatrix(), LocalRect());
}

Vec2 Widget::CanvasCenter() const {
    return transform().WorldMatrix().Apply(LocalRect().Center());
}

bool Widget::ContainsCanvasPoint(Vec2 point) const {
    Affine inverse;
    if (!Invert(transform().WorldMatrix(), inverse)) return false;
    const Vec2 local = inverse.Apply(point);
    const Rect r = LocalRect();
    // Points exactly on an edge count as inside.
    return local.x >= r.x && local.x <= r.x + r.w && local.y >= r.y && local.y <= r.y + r.h;
}

Affine Widget::DrawMatrix(const Affine& view) const {
    return view * transform().WorldMatrix();
}

Rect Widget::BoundsUnder(const Affine& m, const Rect& local) {
    // Under rotation any corner can be the outermost one, so all four are mapped.
    const Vec2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.w, local.y}),
                             m.Apply({local.x, local.y + local.h}), m.Apply({local.x + local.w, local.y + local.h})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine
