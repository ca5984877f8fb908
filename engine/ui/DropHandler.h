#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by a component that wants to hear when a drag is released over it,
// before the dragged object hears the end of the drag.
// The event system looks for it on the widget under the pointer and its ancestors.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEventData& data) = 0;
};

} // namespace engine
