#pragma once
#include "engine/core/Vec2.h"

namespace engine {

class GameObject;

// Layout helpers used while building interface trees. They set the local transform
// once; nothing re-anchors later, so a screen reads like anchored layout without a
// layout pass every frame.
//
// The parent's rect is the Canvas screen (when the parent is a canvas), the parent
// Widget's rect, or an empty rect at the parent's pivot.

// Places obj's pivot at anchor (0..1 across the parent's rect, (0,0) top-left)
// plus offset in canvas pixels.
void Anchor(GameObject& obj, Vec2 anchor, Vec2 offset = {});
// Sizes obj's Widget to its parent's rect less margin on every side and centres it.
void Stretch(GameObject& obj, float margin = 0.0f);
// The size of the rect obj's children are anchored in.
Vec2 LayoutSize(const GameObject& obj);

} // namespace engine
