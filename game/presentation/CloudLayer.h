#pragma once
#include "engine/core/Drawable.h"
#include "game/presentation/StreetTheme.h"

namespace brawler {

// A tile of drifting clouds. Every tile of the strip draws the same pattern, each
// cloud once at its drifted place wrapped into the tile, so neighbouring tiles join
// without a seam and the clouds slide on for ever.
class CloudLayer : public engine::Drawable {
public:
    StreetTheme theme;
    float tileWidth = 36.0f;
    float drift = 0.25f; // world units per second of game time
    unsigned seed = 1;

    void Draw(engine::DrawList& list, const engine::Affine& view) const override;

private:
    void DrawCloud(const class WorldPen& pen, engine::Vec2 at, float scale, unsigned k) const;
};

} // namespace brawler
