#pragma once
#include "engine/core/Drawable.h"
#include "game/presentation/StreetTheme.h"

namespace brawler {

// A tile of the far skyline: towers in the haze, fading into the horizon colour at
// their feet, with a few lit windows and blinking masts. The towers fill the tile
// from edge to edge, so neighbouring tiles of any seed join.
class SkylineLayer : public engine::Drawable {
public:
    StreetTheme theme;
    float tileWidth = 36.0f;
    float baseY = -3.5f;
    unsigned seed = 1;

    void Draw(engine::DrawList& list, const engine::Affine& view) const override;

private:
    void DrawTower(const class WorldPen& pen, float left, float width, float height, unsigned k) const;
};

} // namespace brawler
