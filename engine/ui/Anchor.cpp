#include "engine/ui/Anchor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

struct ParentRect {
    Vec2 size;
    Vec2 pivot;
};

ParentRect RectOf(const GameObject* parent) {
    if (!parent) return {Canvas::kSize, {0.0f, 0.0f}};
    if (parent->Get<Canvas>()) return {Canvas::kSize, {0.0f, 0.0f}};
    if (const auto* widget = parent->Get<Widget>()) return {widget->size, widget->pivot};
    return {{0.0f, 0.0f}, {0.0f, 0.0f}};
}

} // namespace

void Anchor(GameObject& obj, Vec2 anchor, Vec2 offset) {
    const ParentRect parent = RectOf(obj.Parent());
    obj.transform().localPosition = {(anchor.x - parent.pivot.x) * parent.size.x + offset.x,
                                     (anchor.y - parent.pivot.y) * parent.size.y + offset.y};
}

void Stretch(GameObject& obj, float margin) {
    const ParentRect parent = RectOf(obj.Parent());
    auto* widget = obj.Get<Widget>();
    if (!widget) return;
    widget->size = {parent.size.x - 2.0f * margin, parent.size.y - 2.0f * margin};
    // With the pivot anchored at the same fraction of the parent, the rects line up
    // once the margin is taken off both sides.
    Anchor(obj, widget->pivot,
           {(1.0f - 2.0f * widget->pivot.x) * margin, (1.0f - 2.0f * widget->pivot.y) * margin});
}

Vec2 LayoutSize(const GameObject& obj) {
    return RectOf(&obj).size;
}

} // namespace engine
