#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {

// What the event system tells drag and drop handlers, in canvas pixels.
struct PointerEventData {
    Vec2 position;            // the pointer now
    Vec2 pressPosition;       // where it went down
    Vec2 delta;               // movement since the previous notification
    Ref<GameObject> pointerDrag;   // the object being dragged (its handler's object)
    Ref<GameObject> pointerEnter;  // the object under the pointer (the hit widget's)
};

} // namespace engine
