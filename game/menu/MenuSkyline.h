#pragma once
#include "engine/core/Drawable.h"

namespace brawler {

// The main menu's street at nightfall: a sky gradient with a low moon, a far
// skyline, a row of nearer buildings with lit windows and the street with its
// kerb and lamp posts. Drawn in world units around the object's position, the
// street's top edge at streetY.
class MenuSkyline : public engine::Drawable {
public:
    float streetY = -5.15f;
    float halfWidth = 18.0f;
    float halfHeight = 10.0f;

    void Draw(engine::DrawList& list, const engine::Affine& view) const override;

private:
    void DrawSky(engine::DrawList& list) const;
    void DrawFarSkyline(engine::DrawList& list) const;
    void DrawBuildings(engine::DrawList& list) const;
    void DrawStreet(engine::DrawList& list) const;
};

} // namespace brawler
