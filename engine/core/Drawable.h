#pragma once
#include "engine/core/Affine.h"
#include "engine/core/Component.h"

namespace engine {

class DrawList;

// A component that draws. World drawables are sorted by (sortingLayer, orderInLayer)
// and get the camera's view transform; drawables under a Canvas are drawn in
// hierarchy order above the world and get the identity view. The world sets the
// sort key on the list before calling Draw, so Draw never sets it.
class Drawable : public Component {
public:
    int sortingLayer = 0;
    int orderInLayer = 0;

    // view maps world (or canvas) coordinates to canvas pixels.
    virtual void Draw(DrawList& list, const Affine& view) const = 0;
};

} // namespace engine
