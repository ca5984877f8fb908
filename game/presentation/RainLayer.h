#pragma once
#include "engine/core/Color.h"
#include "engine/core/Drawable.h"

namespace brawler {

// Rain over the street: slanted streaks falling past the camera and small splashes
// where they hit the road. Drawn around the main camera on game time, so a paused
// game holds the rain in the air.
class RainLayer : public engine::Drawable {
public:
    int drops = 150;
    float fallSpeed = 30.0f;   // world units per second
    float wind = 0.18f;        // sideways drift per unit of fall
    engine::Color colour = engine::Color(0.75f, 0.82f, 1.0f, 0.38f);
    float groundY = -5.15f;

    void Draw(engine::DrawList& list, const engine::Affine& view) const override;
};

} // namespace brawler
