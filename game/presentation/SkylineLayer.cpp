/*
 * Fills one tile with towers from left to right, each starting where the last one ended, and adds
 * a spire to one seed in three. Draw derives one key per tower from seed, and DrawTower takes the
 * roof shape, blink phase and lit windows from that key, so a tile looks the same in each frame
 * apart from its blinking mast lights. A tile outside the screen is skipped before the transform
 * is set.
 */
#include "game/presentation/SkylineLayer.h"

#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "game/presentation/StreetNoise.h"
#include "game/presentation/WorldPen.h"

namespace brawler {

void SkylineLayer::Draw(engine::DrawList& list, const engine::Affine& view) const {
    if (!WorldPen::OnScreen(transform().position().x, tileWidth * 0.5f)) return;
    list.SetTransform(view * transform().WorldMatrix());
    const WorldPen pen(list);
    const float half = tileWidth * 0.5f;
    float x = -half;
    for (unsigned i = 0; x < half - 0.01f; ++i) {
        // The factor keeps the keys of neighbouring seeds apart: seed 1 starts at 977 and seed 2
        // at 1954, while a tile 36 wide holds fewer than thirty towers.
        const unsigned k = seed * 977U + i;
        float w = StreetNoise::Range(k, 1, 1.6f, 3.8f);
        // With half at 18, a tower that would end at 17 is stretched to 18, as the 1 left over is
        // too narrow for another; one that would end at 19 is cut to 18.
        if (x + w > half - 1.2f) w = half - x; // the last tower closes the tile
        const float h = StreetNoise::Range(k, 2, 4.5f, 10.5f);
        DrawTower(pen, x, w, h, k);
        x += w;
    }
    // One landmark spire in some tiles.
    if (seed % 3U == 1U) {
        // Seeds 1, 4, 7 and so on get one, at least 4 inside the tile's edges.
        const float sx = StreetNoise::Range(seed, 40, -half + 4.0f, half - 4.0f);
        const float top = baseY + 15.5f;
        pen.Gradient(sx - 0.35f, baseY, 0.7f, 12.0f, theme.skylineHaze, theme.skyline);
        pen.Ellipse({sx, baseY + 12.3f}, 1.05f, 0.55f, theme.skyline);
        pen.Box(sx - 0.7f, baseY + 12.0f, 1.4f, 0.22f, theme.skylineWindow.WithAlpha(theme.skylineLit > 0 ? 0.9f : 0.25f));
        pen.Line({sx, baseY + 12.5f}, {sx, top}, 0.12f, theme.skyline);
    }
}

void SkylineLayer::DrawTower(const WorldPen& pen, float left, float width, float height, unsigned k) const {
    const float top = baseY + height;
    pen.Gradient(left, baseY, width, height, theme.skylineHaze, theme.skyline);
    // Shape 4 matches no branch and keeps a flat roof.
    const unsigned shape = StreetNoise::Hash(k, 3) % 5U;
    if (shape == 0) {
        // A stepped crown.
        pen.Box(left + width * 0.2f, top - 0.01f, width * 0.6f, 0.9f, theme.skyline);
        pen.Box(left + width * 0.38f, top + 0.88f, width * 0.24f, 0.6f, theme.skyline);
    } else if (shape == 1) {
        // A mast with a warning light that blinks after dark.
        const float mx = left + width * 0.5f;
        pen.Line({mx, top}, {mx, top + 2.2f}, 0.08f, theme.skyline);
        if (theme.skylineLit > 0.0f) {
            // Bright for one second, dim for the next; the offset by k keeps masts from blinking
            // in step.
            const float blink = std::fmod(float(engine::Time::Now()) + StreetNoise::Unit(k, 5) * 2.0f, 2.0f) < 1.0f ? 1.0f : 0.3f;
            pen.Glow({mx, top + 2.2f}, 0.3f, engine::Color(1.0f, 0.3f, 0.25f, 0.5f * blink), 4);
            pen.Circle({mx, top + 2.2f}, 0.07f, engine::Color(1.0f, 0.55f, 0.5f, blink));
        }
    } else if (shape == 2) {
        // A slanted roof.
        const std::array<engine::Vec2, 3> roof{engine::Vec2{left, top - 0.01f}, engine::Vec2{left + width, top - 0.01f},
                                               engine::Vec2{left + width, top + width * 0.45f}};
        pen.Polygon(roof, theme.skyline);
    } else if (shape == 3) {
        // A water tank on legs.
        const float cx = left + width * StreetNoise::Range(k, 6, 0.3f, 0.7f);
        pen.Line({cx - 0.3f, top}, {cx - 0.3f, top + 0.5f}, 0.06f, theme.skyline);
        pen.Line({cx + 0.3f, top}, {cx + 0.3f, top + 0.5f}, 0.06f, theme.skyline);
        pen.Box(cx - 0.42f, top + 0.5f, 0.84f, 0.7f, theme.skyline);
        const std::array<engine::Vec2, 3> cap{engine::Vec2{cx - 0.48f, top + 1.19f}, engine::Vec2{cx + 0.48f, top + 1.19f},
                                              engine::Vec2{cx, top + 1.55f}};
        pen.Polygon(cap, theme.skyline);
    }
    if (theme.skylineLit <= 0.0f) {
        // By day: faint vertical bands of glass.
        for (float gx = left + 0.35f; gx < left + width - 0.3f; gx += 0.55f)
            pen.Box(gx, baseY + 2.0f, 0.12f, height - 2.6f, theme.skylineWindow.WithAlpha(0.18f));
        return;
    }
    for (float wy = baseY + 3.0f; wy < top - 0.5f; wy += 0.55f)
        for (float wx = left + 0.3f; wx < left + width - 0.35f; wx += 0.45f) {
            // The window's place and the tower's key choose its number, so the lit ones stay put
            // from frame to frame. Adding 500 keeps the coordinates positive, which the conversion
            // to unsigned needs.
            const unsigned cell = StreetNoise::Hash(unsigned((wx + 500.0f) * 20.0f), unsigned((wy + 500.0f) * 20.0f) + k);
            if (float(cell % 1000U) / 1000.0f < theme.skylineLit)
                pen.Box(wx, wy, 0.16f, 0.22f, theme.skylineWindow.WithAlpha(0.85f));
        }
}

} // namespace brawler
