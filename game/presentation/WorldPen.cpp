#include "game/presentation/WorldPen.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace brawler {

bool WorldPen::OnScreen(float x, float halfWidth) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return true;
    // A little slack for shakes and for things that reach over the tile's edge.
    constexpr float kSlack = 3.0f;
    return std::fabs(x - camera->transform().position().x) < halfWidth + camera->HalfWidth() + kSlack;
}

void WorldPen::Box(float left, float bottom, float width, float height, engine::Color colour) const {
    list_->FillRect({left, bottom, width, height}, colour);
}

// A rect's "top" colour sits at its smallest y, which in the world is its bottom.
void WorldPen::Gradient(float left, float bottom, float width, float height, engine::Color bottomColour,
                        engine::Color topColour) const {
    list_->GradientRect({left, bottom, width, height}, bottomColour, topColour);
}

void WorldPen::Circle(engine::Vec2 centre, float radius, engine::Color colour) const {
    list_->Circle(centre, radius, colour);
}

void WorldPen::Ellipse(engine::Vec2 centre, float rx, float ry, engine::Color colour, float degrees) const {
    constexpr int kSegments = 20;
    std::array<engine::Vec2, kSegments> points;
    const float turn = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(turn), s = std::sin(turn);
    for (int i = 0; i < kSegments; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * float(i) / float(kSegments);
        const float x = rx * std::cos(a), y = ry * std::sin(a);
        points[std::size_t(i)] = {centre.x + x * c - y * s, centre.y + x * s + y * c};
    }
    list_->ConvexPolygon(points, colour);
}

void WorldPen::Line(engine::Vec2 a, engine::Vec2 b, float width, engine::Color colour) const {
    list_->Line(a, b, width, colour);
}

void WorldPen::Polygon(std::span<const engine::Vec2> points, engine::Color colour) const {
    list_->Polygon(points, colour);
}

void WorldPen::Glow(engine::Vec2 centre, float radius, engine::Color colour, int rings) const {
    // Equal thin layers, the inner ones smaller, build a smooth falloff. A pixel under
    // k layers of alpha s looks as under one of 1 - (1 - s)^k, so each band between
    // two layer edges is drawn once with that alpha instead of blending the stack.
    if (rings <= 0) return;
    const float step = colour.a / float(rings);
    const float pixels = list_->Transform().Scale();
    std::array<float, kMaxGlowRings> radii{};
    std::array<engine::Color, kMaxGlowRings> colours{};
    std::size_t kept = 0;
    float clear = 1.0f;
    for (int i = 0; i < std::min(rings, kMaxGlowRings); ++i) {
        const float t = 1.0f - float(i) / float(rings);
        const float r = radius * t * t;
        clear *= 1.0f - step;
        const engine::Color shade = colour.WithAlpha(1.0f - clear);
        // Towards the middle the layers crowd closer than a pixel: such a band joins
        // the one outside it, which takes on the brighter shade.
        if (kept > 0 && (radii[kept - 1] - r) * pixels < kMinBandPixels) {
            colours[kept - 1] = shade;
            continue;
        }
        radii[kept] = r;
        colours[kept++] = shade;
    }
    // Light this faint needs no round edge: the sides of a disc a fifth its size
    // (edges within about a pixel and a half of the circle) are enough.
    const int sides = std::max(12, engine::DrawList::CircleSegments(radius * pixels * kSoftSides));
    list_->ConcentricBands(centre, std::span(radii).first(kept), std::span(colours).first(kept), sides);
}

void WorldPen::Haze(float left, float width, float centreY, float halfHeight, engine::Color colour) const {
    // A band fading out both ways from its middle: one blend per pixel, and rows of
    // one colour that the rasterizer fills as such.
    const engine::Color clear = colour.WithAlpha(0.0f);
    const float right = left + width;
    const engine::DrawList::Vertex v[6] = {
        {{left, centreY + halfHeight}, clear}, {{right, centreY + halfHeight}, clear},
        {{left, centreY}, colour},             {{right, centreY}, colour},
        {{left, centreY - halfHeight}, clear}, {{right, centreY - halfHeight}, clear}};
    const std::uint32_t indices[12] = {0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4};
    list_->Triangles(v, indices);
}

} // namespace brawler
