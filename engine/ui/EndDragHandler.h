#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by a component that wants to hear when the pointer is released after a
// drag, after any drop has been delivered.
// The event system looks for it on the widget under the pointer and its ancestors.
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

} // namespace engine
