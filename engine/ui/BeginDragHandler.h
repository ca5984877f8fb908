#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by a component that wants to hear when the pointer, held down on it, has
// moved far enough to count as a drag.
// The event system looks for it on the widget under the pointer and its ancestors.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

} // namespace engine
