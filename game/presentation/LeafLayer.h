#pragma once
#include "engine/core/Drawable.h"

namespace brawler {

// Autumn leaves drifting down over the street, swaying and turning as they fall.
// Drawn around the main camera on game time.
class LeafLayer : public engine::Drawable {
public:
    int leaves = 26;
    float fallSpeed = 1.4f;

    void Draw(engine::DrawList& list, const engine::Affine& view) const override;
};

} // namespace brawler
