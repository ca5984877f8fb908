#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by a component that wants to hear every frame of a drag while the
// pointer is held.
// The event system looks for it on the widget under the pointer and its ancestors.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

} // namespace engine
