#pragma once
#include "engine/core/Drawable.h"
#include "game/presentation/StreetTheme.h"

namespace brawler {

// A tile of the buildings across the street: painted walls with cornices, rows of
// framed windows (some lit), shop fronts with awnings and signs, fire escapes and
// rooftop tanks. The buildings fill the tile edge to edge with alleys between them,
// so tiles of any seed join.
class BuildingLayer : public engine::Drawable {
public:
    StreetTheme theme;
    float tileWidth = 36.0f;
    float baseY = -2.6f;
    unsigned seed = 1;

    void Draw(engine::DrawList& list, const engine::Affine& view) const override;

private:
    struct Block {
        float left, width, height;
        unsigned k;
    };
    void DrawBuilding(const class WorldPen& pen, const Block& b) const;
    void DrawWindows(const WorldPen& pen, const Block& b, float firstFloor, float top) const;
    void DrawWindow(const WorldPen& pen, float x, float y, float w, float h, bool lit, unsigned k) const;
    void DrawShop(const WorldPen& pen, const Block& b) const;
    void DrawRoof(const WorldPen& pen, const Block& b, float top) const;
    void DrawFireEscape(const WorldPen& pen, const Block& b, float firstFloor, float top) const;
};

} // namespace brawler
