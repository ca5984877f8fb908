#pragma once
#include "engine/core/Color.h"
#include "engine/core/Drawable.h"

namespace brawler {

// Banks of mist drifting slowly along the street at two heights, with a thin haze
// over the road. Drawn around the main camera on game time.
class FogLayer : public engine::Drawable {
public:
    engine::Color colour = engine::Color(1.0f, 1.0f, 1.0f, 0.16f);
    int banks = 9;
    float drift = 0.6f;
    float groundY = -5.15f;

    void Draw(engine::DrawList& list, const engine::Affine& view) const override;
};

} // namespace brawler
