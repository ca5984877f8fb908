/*
 * Paints the backdrop from back to front in world units, each layer covering the one before.
 * Sizes, gaps and lit windows come from Unit, a hash of the item's index, so nothing is stored and
 * each frame redraws the same picture. The seeds use a different multiplier per layer and a
 * different offset per property; changing either one reshuffles the street.
 */
#include "game/menu/MenuSkyline.h"

#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace brawler {
namespace {

using engine::Color;
using engine::Rect;

// A fixed pattern, so the street looks the same on every visit.
float Unit(std::uint32_t x) {
    // Shifts and multiplications mix the bits so that neighbouring seeds give unrelated values;
    // the result runs from 0 to 0.999 in steps of 0.001.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return float(x % 1000U) / 1000.0f;
}

// The world's y axis points up: a rect is given by its lower-left corner.
Rect Box(float left, float bottom, float width, float height) { return {left, bottom, width, height}; }

} // namespace

void MenuSkyline::Draw(engine::DrawList& list, const engine::Affine& view) const {
    // Places the local coordinates by the object's own matrix first, then by the camera's view.
    list.SetTransform(view * transform().WorldMatrix());
    DrawSky(list);
    DrawFarSkyline(list);
    DrawBuildings(list);
    DrawStreet(list);
}

void MenuSkyline::DrawSky(engine::DrawList& list) const {
    const float top = halfHeight + 1.0f;
    // GradientRect's "top" colour lands on the lower world edge.
    list.GradientRect(Box(-halfWidth, streetY, 2 * halfWidth, top - streetY), Color::Rgb8(236, 122, 92),
                      Color::Rgb8(34, 26, 74));
    const engine::Vec2 moon{9.5f, 4.2f};
    // Two translucent discs, widest and faintest first, form the glow around the solid moon.
    list.Circle(moon, 3.4f, Color::Rgb8(255, 214, 150, 40));
    list.Circle(moon, 2.5f, Color::Rgb8(255, 226, 170, 70));
    list.Circle(moon, 1.7f, Color::Rgb8(255, 240, 206));
    for (std::uint32_t i = 0; i < 26; ++i) {
        // Stars spread over the full width and between heights 3 and 10.
        const engine::Vec2 star{-halfWidth + 2 * halfWidth * Unit(i * 13 + 5), 3.0f + 7.0f * Unit(i * 13 + 6)};
        list.Circle(star, 0.04f + 0.05f * Unit(i * 13 + 7), Color(1, 1, 1, 0.35f + 0.5f * Unit(i * 13 + 8)));
    }
}

void MenuSkyline::DrawFarSkyline(engine::DrawList& list) const {
    const Color far = Color::Rgb8(84, 58, 110);
    float x = -halfWidth;
    for (std::uint32_t i = 0; x < halfWidth; ++i) {
        const float w = 1.4f + 2.0f * Unit(i * 7 + 1);
        const float h = 4.0f + 6.5f * Unit(i * 7 + 2);
        // The block is 5 to 11.5 units tall, as one unit is added to h; the mast below starts from
        // that same top.
        list.FillRect(Box(x, streetY, w, h + 1.0f), far);
        // About three blocks in ten carry a mast.
        if (Unit(i * 7 + 3) > 0.7f) list.FillRect(Box(x + w * 0.45f, streetY + h + 1.0f, 0.12f, 1.3f), far);
        x += w + 0.1f;
    }
}

void MenuSkyline::DrawBuildings(engine::DrawList& list) const {
    const Color body = Color::Rgb8(44, 32, 70);
    const Color lit = Color::Rgb8(255, 206, 120);
    const Color dark = Color::Rgb8(60, 48, 92);
    // Starts half a unit outside the left edge, and the loop ends only once x passes the right
    // one, so the row leaves no bare edge.
    float x = -halfWidth - 0.5f;
    for (std::uint32_t i = 0; x < halfWidth; ++i) {
        const float w = 2.8f + 2.4f * Unit(i * 11 + 1);
        const float h = 2.5f + 4.5f * Unit(i * 11 + 2);
        list.FillRect(Box(x, streetY, w, h), body);
        list.FillRect(Box(x - 0.1f, streetY + h, w + 0.2f, 0.25f), Color::Rgb8(32, 22, 54));
        // Whole windows only, 0.9 apart: a width of 4.0 gives 4 columns, the last ending at 3.47.
        // Rows are one unit apart, and the 0.8 taken off the height keeps the top row below the
        // roof.
        const int cols = int(w / 0.9f);
        const int rows = int((h - 0.8f) / 1.0f);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                // The seed joins building, row and column, so a window keeps its state from frame
                // to frame; a bit under half are lit.
                const bool on = Unit(i * 131 + std::uint32_t(r * 17 + c)) > 0.55f;
                list.FillRect(Box(x + 0.35f + float(c) * 0.9f, streetY + 0.7f + float(r) * 1.0f, 0.42f, 0.55f),
                              on ? lit : dark);
            }
        x += w + 0.35f;
    }
}

void MenuSkyline::DrawStreet(engine::DrawList& list) const {
    // Reaches one unit below the nominal view, as the sky does above it.
    const float bottom = -halfHeight - 1.0f;
    list.FillRect(Box(-halfWidth, bottom, 2 * halfWidth, streetY - bottom), Color::Rgb8(36, 32, 46));
    list.FillRect(Box(-halfWidth, streetY - 0.35f, 2 * halfWidth, 0.35f), Color::Rgb8(92, 84, 104));
    for (float x = -halfWidth; x < halfWidth; x += 3.0f)
        list.FillRect(Box(x, streetY - 2.6f, 1.6f, 0.18f), Color::Rgb8(200, 186, 120, 150));
    // Four posts, at -15, -5, 5 and 15. They are drawn last and rise from the kerb, so they stand
    // in front of the buildings.
    for (float x = -15.0f; x <= 15.0f; x += 10.0f) {
        list.FillRect(Box(x - 0.09f, streetY - 0.35f, 0.18f, 4.6f), Color::Rgb8(26, 22, 36));
        list.FillRect(Box(x - 0.09f, streetY + 4.1f, 0.9f, 0.16f), Color::Rgb8(26, 22, 36));
        list.Circle({x + 0.75f, streetY + 3.85f}, 0.75f, Color::Rgb8(255, 220, 140, 60));
        list.Circle({x + 0.75f, streetY + 3.95f}, 0.22f, Color::Rgb8(255, 236, 180));
    }
}

} // namespace brawler
