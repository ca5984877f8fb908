#pragma once
#include "engine/core/Drawable.h"
#include "game/presentation/StreetTheme.h"

namespace brawler {

// A tile of the street the fight happens on: a low wall with railings along the back
// of the pavement, street lamps (lit after dark, with pools of light), trees, a
// bench or a hydrant, the kerb, and the road with its lane marks. The fighters stand
// on the road at streetY. Repeating features have periods that divide the tile, so
// tiles join without a seam.
class StreetLayer : public engine::Drawable {
public:
    StreetTheme theme;
    float tileWidth = 36.0f;
    float streetY = -5.15f;
    unsigned seed = 1;

    void Draw(engine::DrawList& list, const engine::Affine& view) const override;

    // Heights of the street's bands (world y, tiles at y = 0).
    static constexpr float kWallTop = -2.0f;
    static constexpr float kPavementBack = -2.75f;
    static constexpr float kKerbTop = -4.05f;
    static constexpr float kRoadTop = -4.55f;

private:
    void DrawWall(const class WorldPen& pen) const;
    void DrawPavement(const WorldPen& pen) const;
    void DrawRoad(const WorldPen& pen) const;
    void DrawLamp(const WorldPen& pen, float x) const;
    void DrawLampLight(const WorldPen& pen, float x) const;
    void DrawTree(const WorldPen& pen, float x) const;
    void DrawBench(const WorldPen& pen, float x) const;
    void DrawHydrant(const WorldPen& pen, float x) const;
    void DrawBin(const WorldPen& pen, float x) const;
};

} // namespace brawler
