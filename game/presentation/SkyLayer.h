#pragma once
#include "engine/core/Drawable.h"
#include "game/presentation/StreetTheme.h"

namespace brawler {

// The sky of a backdrop: a gradient from the zenith to the horizon with the sun or
// the moon and, at night, twinkling stars. It is drawn around the main camera, so it
// never runs out and the sun stays where it is on the screen, as far things do.
class SkyLayer : public engine::Drawable {
public:
    StreetTheme theme;

    void Draw(engine::DrawList& list, const engine::Affine& view) const override;

private:
    void DrawStars(const class WorldPen& pen) const;
    void DrawSun(const WorldPen& pen) const;
};

} // namespace brawler
