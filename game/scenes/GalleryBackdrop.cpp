/*
 * Paints a dusk street out of plain rectangles, from back to front: sky, far skyline, buildings,
 * street, so that later shapes cover earlier ones. No layout is stored; widths, heights and lit
 * windows are worked out again on each draw from a hash of an index or a position, which is why
 * the picture stays still between frames.
 */
#include "game/scenes/GalleryBackdrop.h"

#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace brawler {
namespace {

// A fixed pattern, so the street looks the same in every run.
std::uint32_t Hash(std::uint32_t x) {
    // Shifts and multiplications mix the bits so that neighbouring seeds give unrelated results.
    // The unsigned products wrap on overflow, which is well defined.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Gives 0 to 0.999 in steps of 0.001, never 1.
float Unit(std::uint32_t seed) { return float(Hash(seed) % 1000U) / 1000.0f; }

// World rect from (left, bottom) with a size; y grows up in the world.
engine::Rect Box(float left, float bottom, float width, float height) {
    return {left, bottom, width, height};
}

} // namespace

void GalleryBackdrop::Draw(engine::DrawList& list, const engine::Affine& view) const {
    list.SetTransform(view * transform().WorldMatrix());
    // Rect corners go through the transform, whose y axis points up: a rect's
    // "top" colour is at its lower world edge.
    list.GradientRect(Box(-halfWidth, streetY, 2 * halfWidth, halfHeight - streetY + 1),
                      engine::Color::Rgb8(244, 150, 112), engine::Color::Rgb8(46, 42, 92));
    DrawSkyline(list);
    DrawBuildings(list);
    DrawStreet(list);
}

void GalleryBackdrop::DrawSkyline(engine::DrawList& list) const {
    const engine::Color far = engine::Color::Rgb8(92, 70, 118);
    float x = -halfWidth;
    for (std::uint32_t i = 0; x < halfWidth; ++i) {
        // Width runs from 1.6 to just under 3.8. Seeds advance by 7 per tower, so the offsets 1
        // and 2 never meet another tower's.
        const float w = 1.6f + 2.2f * Unit(i * 7 + 1);
        const float h = 3.0f + 6.0f * Unit(i * 7 + 2);
        list.FillRect(Box(x, streetY, w, h + 2.0f), far);
        x += w + 0.15f;
    }
}

void GalleryBackdrop::DrawBuildings(engine::DrawList& list) const {
    const engine::Color wall = engine::Color::Rgb8(58, 44, 78);
    const engine::Color lit = engine::Color::Rgb8(255, 214, 130);
    const engine::Color dark = engine::Color::Rgb8(44, 34, 60);
    float x = -halfWidth - 1.0f;
    for (std::uint32_t i = 0; x < halfWidth; ++i) {
        const float w = 4.0f + 3.0f * Unit(i * 13 + 5);
        const float h = 5.0f + 5.0f * Unit(i * 13 + 6);
        list.FillRect(Box(x, streetY, w, h), wall);
        list.FillRect(Box(x - 0.1f, streetY + h - 0.2f, w + 0.2f, 0.35f), dark);
        // A wall 4 wide and 5 high gets columns at 0.6, 1.8 and 3.0 and rows at 1.6 and 3.1, all
        // inside its edges.
        for (float wy = streetY + 1.6f; wy < streetY + h - 1.0f; wy += 1.5f)
            for (float wx = x + 0.6f; wx < x + w - 0.9f; wx += 1.2f) {
                // Adding 40 keeps the values positive, since casting a negative float to unsigned
                // is undefined; positions must stay above -40.
                const std::uint32_t seed = std::uint32_t((wx + 40.0f) * 10.0f) * 31U + std::uint32_t((wy + 40.0f) * 10.0f);
                list.FillRect(Box(wx, wy, 0.6f, 0.8f), Unit(seed) < 0.45f ? lit : dark);
            }
        x += w + 0.5f;
    }
}

void GalleryBackdrop::DrawStreet(engine::DrawList& list) const {
    const float bottom = -halfHeight - 1.0f;
    list.FillRect(Box(-halfWidth, streetY - 0.35f, 2 * halfWidth, 0.7f), engine::Color::Rgb8(120, 112, 132));
    list.FillRect(Box(-halfWidth, bottom, 2 * halfWidth, streetY - 0.35f - bottom), engine::Color::Rgb8(40, 38, 50));
    // Lane dashes 1.6 long with gaps of 1.4.
    for (float x = -halfWidth; x < halfWidth; x += 3.0f)
        list.FillRect(Box(x, streetY - 2.6f, 1.6f, 0.16f), engine::Color::Rgb8(214, 196, 120));
}

} // namespace brawler
