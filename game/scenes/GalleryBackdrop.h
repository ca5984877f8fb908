#pragma once
#include "engine/core/Drawable.h"

namespace brawler {

// The gallery's street at dusk: a sky gradient, a far skyline, a row of nearer
// buildings with lit windows, and the street the figures stand on (its top edge at
// streetY). Drawn in world units around the object's position.
class GalleryBackdrop : public engine::Drawable {
public:
    float streetY = -5.15f;
    float halfWidth = 18.0f;
    float halfHeight = 10.0f;

    void Draw(engine::DrawList& list, const engine::Affine& view) const override;

private:
    void DrawSkyline(engine::DrawList& list) const;
    void DrawBuildings(engine::DrawList& list) const;
    void DrawStreet(engine::DrawList& list) const;
};

} // namespace brawler
