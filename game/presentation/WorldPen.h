#pragma once
#include <span>

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace engine {
class DrawList;
}

namespace brawler {

// World-space drawing for the backdrop layers: boxes given by their lower-left
// corner (y grows up), vertical gradients by their bottom and top colours, ellipses
// and soft glows. It draws through the list's transform, which the layer sets.
class WorldPen {
public:
    explicit WorldPen(engine::DrawList& list) : list_(&list) {}

    // Whether a tile centred at x, halfWidth either side, can be seen by the main
    // camera (true without a camera): tiles off screen skip their drawing.
    static bool OnScreen(float x, float halfWidth);

    engine::DrawList& List() const { return *list_; }
    void Box(float left, float bottom, float width, float height, engine::Color colour) const;
    void Gradient(float left, float bottom, float width, float height, engine::Color bottomColour,
                  engine::Color topColour) const;
    void Circle(engine::Vec2 centre, float radius, engine::Color colour) const;
    void Ellipse(engine::Vec2 centre, float rx, float ry, engine::Color colour, float degrees = 0.0f) const;
    void Line(engine::Vec2 a, engine::Vec2 b, float width, engine::Color colour) const;
    void Polygon(std::span<const engine::Vec2> points, engine::Color colour) const;
    // A soft round glow: rings of falling alpha, brightest at the centre.
    void Glow(engine::Vec2 centre, float radius, engine::Color colour, int rings = 7) const;
    // More layers than this make no finer falloff (the outermost ones count).
    static constexpr int kMaxGlowRings = 32;
    // A glow's bands are at least this wide on screen.
    static constexpr float kMinBandPixels = 1.5f;
    // A glow is cut with the sides of a disc this much smaller.
    static constexpr float kSoftSides = 0.2f;
    // A soft band: alpha falling from a centre line to nothing above and below it.
    void Haze(float left, float width, float centreY, float halfHeight, engine::Color colour) const;

private:
    engine::DrawList* list_; // the pen lives for one Draw call only
};

} // namespace brawler
