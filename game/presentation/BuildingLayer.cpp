/*
 * Paints one tile of facades anew on each Draw, keeping no state between frames. Draw walks from
 * the tile's left edge to its right, cutting off an alley and a building at a time, and passes
 * each building as a Block to DrawBuilding. That paints from back to front: wall, trim, windows,
 * sometimes a fire escape, then shop and roof, so later shapes cover earlier ones. Looks are
 * picked by hashing the block's key, and the neon's pulse comes from game time.
 */
#include "game/presentation/BuildingLayer.h"

#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "game/presentation/StreetNoise.h"
#include "game/presentation/WorldPen.h"

namespace brawler {
namespace {

using engine::Color;
using engine::Vec2;

// Windows and fire escape landings both step by this height, which keeps each landing 0.15 below
// the bottom of its row of windows.
constexpr float kFloor = 2.1f;        // storey height
constexpr float kShopHeight = 2.4f;   // the ground floor
constexpr float kWindowW = 0.78f;
constexpr float kWindowH = 1.15f;
// Least width a window column gets. It must stay above kWindowW, or the gap worked out in
// DrawWindows could turn negative.
constexpr float kColumn = 1.35f;

} // namespace

void BuildingLayer::Draw(engine::DrawList& list, const engine::Affine& view) const {
    if (!WorldPen::OnScreen(transform().position().x, tileWidth * 0.5f)) return;
    // Everything below is in tile coordinates, with x running from -half to half, so the transform
    // has to be set before the first shape.
    list.SetTransform(view * transform().WorldMatrix());
    const WorldPen pen(list);
    const float half = tileWidth * 0.5f;
    float x = -half;
    // The closing building ends at half only up to rounding. The 0.01 of slack stops a further
    // pass that would have no room left for a building.
    for (unsigned i = 0; x < half - 0.01f; ++i) {
        // The factor keeps the keys of differently seeded tiles apart: seed 1 counts up from 7919
        // and seed 2 from 15838, while a 36-unit tile holds only a handful of buildings.
        const unsigned k = seed * 7919U + i;
        const float alley = StreetNoise::Range(k, 1, 0.5f, 2.6f);
        float w = StreetNoise::Range(k, 2, 4.6f, 7.8f);
        const float room = half - x - alley;
        // With x = 8, half = 18 and an alley of 1, room is 9. A width of 6 would leave 3, too
        // little for another building, so this one takes all 9. A closing building can also come
        // out narrow: 4.6 left over minus an alley of 2.6 gives a width of 2.
        if (room - w < 4.6f) w = room; // the last one closes the tile
        const int floors = 1 + int(StreetNoise::Hash(k, 3) % 3U);
        // The last term is the parapet above the top storey. DrawWindows and DrawFireEscape rely
        // on it staying small, since they find their number of rows from the height alone.
        const float h = kShopHeight + float(floors) * kFloor + StreetNoise::Range(k, 4, 0.5f, 1.1f);
        DrawBuilding(pen, {x + alley, w, h, k});
        x += alley + w;
    }
}

void BuildingLayer::DrawBuilding(const WorldPen& pen, const Block& b) const {
    // Each choice hashes the key with a number of its own, 1 to 4 in Draw and 5 to 9 from here on.
    // Reusing one would tie two choices together. The modulo needs at least one wall colour.
    const Color wall = theme.walls[StreetNoise::Hash(b.k, 5) % theme.walls.size()];
    const float top = baseY + b.height;
    pen.Gradient(b.left, baseY, b.width, b.height, wall.Scaled(0.78f), wall);
    // The side in shadow gives the block some depth.
    pen.Box(b.left + b.width - 0.28f, baseY, 0.28f, b.height, wall.Scaled(0.7f));
    // A band between the shop and the flats, and the cornice.
    pen.Box(b.left - 0.08f, baseY + kShopHeight, b.width + 0.16f, 0.22f, theme.trim);
    pen.Box(b.left - 0.18f, top - 0.05f, b.width + 0.36f, 0.34f, theme.trim);
    // Reaches up to top - 0.04, just past the cornice's lower edge at top - 0.05, so no wall shows
    // between them.
    pen.Box(b.left - 0.1f, top - 0.2f, b.width + 0.2f, 0.16f, theme.trim.Scaled(0.8f));
    // The 0.55 lets the sills, which hang 0.16 below the panes, clear the trim band that is 0.22
    // high.
    DrawWindows(pen, b, baseY + kShopHeight + 0.55f, top - 0.5f);
    if (StreetNoise::Hash(b.k, 6) % 3U == 0U) DrawFireEscape(pen, b, baseY + kShopHeight + 0.4f, top - 0.6f);
    DrawShop(pen, b);
    // The cornice starts at top - 0.05 and is 0.34 high, so its upper edge, where roof objects
    // stand, is top + 0.29.
    DrawRoof(pen, b, top + 0.29f);
}

void BuildingLayer::DrawWindows(const WorldPen& pen, const Block& b, float firstFloor, float top) const {
    const float usable = b.width - 0.9f;
    // A block 4.6 wide has 3.7 usable, which gives two columns. One only 2 wide has 1.1, which
    // rounds down to none, hence the minimum of one.
    const int columns = std::max(1, int(usable / kColumn));
    const float gap = (usable - float(columns) * kWindowW) / float(columns);
    const bool tall = StreetNoise::Hash(b.k, 7) % 2U == 0U;
    const float h = tall ? kWindowH * 1.15f : kWindowH;
    int row = 0;
    // Gives one row per storey. With two storeys and a 0.5 parapet, heights above baseY start at
    // 2.95 and end at 6.6: rows at 2.95 and 5.05 fit, the next at 7.15 does not.
    for (float y = firstFloor; y + h < top; y += kFloor, ++row)
        for (int c = 0; c < columns; ++c) {
            // Half a gap goes before the first window and half after the last, so the columns sit
            // centred between margins of 0.45.
            const float x = b.left + 0.45f + gap * 0.5f + float(c) * (kWindowW + gap);
            // Keys of neighbouring blocks end up 31 apart here, far more than the rows of a
            // building, so their windows do not repeat each other.
            const unsigned cell = StreetNoise::Hash(b.k * 31U + unsigned(row), unsigned(c));
            // The left side runs from 0 to 0.999, so windowsLit = 0 lights no window and 1 lights
            // them all.
            const bool lit = float(cell % 1000U) / 1000.0f < theme.windowsLit;
            DrawWindow(pen, x, y, kWindowW, h, lit, cell);
        }
}

void BuildingLayer::DrawWindow(const WorldPen& pen, float x, float y, float w, float h, bool lit, unsigned k) const {
    // The frame is a larger box underneath; the pane drawn over it leaves a border of 0.08.
    pen.Box(x - 0.08f, y - 0.08f, w + 0.16f, h + 0.16f, theme.windowFrame);
    if (lit) {
        pen.Gradient(x, y, w, h, theme.windowLit, theme.windowLit.Scaled(0.86f));
        // The cell hash that decided the light also picks what is inside. 8 gives curtains,
        // although 8 % 7 is 1 too, because this test comes first; 15 gives the figure.
        if (k % 4U == 0U) {
            // Drawn curtains.
            pen.Box(x, y, w * 0.3f, h, theme.windowLit.Scaled(0.72f));
            pen.Box(x + w * 0.7f, y, w * 0.3f, h, theme.windowLit.Scaled(0.72f));
        } else if (k % 7U == 1U) {
            // Somebody at home.
            pen.Circle({x + w * 0.5f, y + h * 0.52f}, w * 0.16f, theme.windowFrame.WithAlpha(0.55f));
            // The body stops just short of the head. Both are translucent, so an overlap would
            // show as a darker patch.
            pen.Box(x + w * 0.3f, y, w * 0.4f, h * 0.4f, theme.windowFrame.WithAlpha(0.55f));
        }
    } else {
        pen.Box(x, y, w, h, theme.windowDark);
        // A sheen across the glass.
        const std::array<Vec2, 4> sheen{Vec2{x, y + h * 0.55f}, Vec2{x + w * 0.45f, y + h},
                                        Vec2{x + w * 0.7f, y + h}, Vec2{x, y + h * 0.2f}};
        pen.Polygon(sheen, Color(1.0f, 1.0f, 1.0f, 0.12f));
    }
    // Mullion and sill.
    pen.Box(x + w * 0.5f - 0.03f, y, 0.06f, h, theme.windowFrame);
    pen.Box(x - 0.14f, y - 0.16f, w + 0.28f, 0.1f, theme.trim);
}

void BuildingLayer::DrawShop(const WorldPen& pen, const Block& b) const {
    // Picks the awning colour and the sign. Since kind and the goods below index awnings with 0 to
    // 2, the theme needs at least three of them.
    const unsigned kind = StreetNoise::Hash(b.k, 8) % 3U;
    const float glassL = b.left + 0.5f, glassW = b.width * 0.58f;
    // The door takes what the window leaves, up to 1.1. A block 4.6 wide leaves about 0.58; one 2
    // wide gives a negative width, and the test further down then skips the door.
    const float doorL = glassL + glassW + 0.35f, doorW = std::min(1.1f, b.left + b.width - 0.5f - doorL);
    const float y0 = baseY + 0.1f, glassH = kShopHeight - 0.9f;
    // Glowing shop window with a few goods on shelves.
    pen.Box(glassL - 0.1f, y0 - 0.1f, glassW + 0.2f, glassH + 0.2f, theme.windowFrame);
    pen.Gradient(glassL, y0, glassW, glassH, theme.shopGlow, theme.shopGlow.Scaled(0.8f));
    for (float gx = glassL + 0.25f; gx < glassL + glassW - 0.3f; gx += 0.55f) {
        // Position within the tile seeds each item. Adding 100 keeps the value positive, as
        // casting a negative float to unsigned is undefined, and the factor 10 gives items 0.55
        // apart different keys.
        const unsigned g = StreetNoise::Hash(unsigned((gx + 100.0f) * 10.0f), b.k);
        pen.Box(gx, y0 + 0.35f, 0.32f, 0.25f + 0.2f * float(g % 3U), theme.awnings[g % 3U].Scaled(0.85f));
    }
    // Drawn after the goods so that the shelf edge covers their feet.
    pen.Box(glassL, y0 + 0.3f, glassW, 0.06f, theme.windowFrame);
    if (doorW > 0.5f) {
        pen.Box(doorL, baseY, doorW, glassH + 0.3f, theme.windowFrame);
        pen.Box(doorL + 0.1f, baseY, doorW - 0.2f, glassH + 0.15f, theme.shopGlow.Scaled(0.6f));
    }
    // Striped awning over the window.
    const Color stripe = theme.awnings[kind];
    const float aw = glassW + 0.6f, ay = y0 + glassH + 0.15f;
    // Stripes are at least 0.45 wide and then stretched to fill the awning: a width of 3.27 gives
    // 7 stripes of about 0.47.
    const int stripes = std::max(3, int(aw / 0.45f));
    for (int s = 0; s < stripes; ++s) {
        const float sx = glassL - 0.3f + aw * float(s) / float(stripes);
        const float sw = aw / float(stripes);
        const std::array<Vec2, 4> band{Vec2{sx - 0.12f, ay}, Vec2{sx + sw - 0.12f, ay}, Vec2{sx + sw, ay + 0.55f},
                                       Vec2{sx, ay + 0.55f}};
        pen.Polygon(band, s % 2 == 0 ? stripe : theme.trim.Scaled(1.0f).WithAlpha(1.0f));
        // Centred on the awning's lower edge, so the lower half hangs down as a scallop.
        pen.Circle({sx + sw * 0.5f - 0.12f, ay}, sw * 0.5f, s % 2 == 0 ? stripe : stripe.Scaled(0.8f));
    }
    // The sign board; neon after dark.
    const float signY = baseY + kShopHeight - 0.35f;
    if (theme.neon && kind != 2U) {
        const Color neon = kind == 0U ? Color::Rgb8(255, 80, 170) : Color::Rgb8(80, 230, 255);
        // Swings between 0.7 and 1. The key shifts the phase, so neighbouring signs do not pulse
        // in step.
        const float pulse = 0.85f + 0.15f * std::sin(float(engine::Time::Now()) * 3.0f + float(b.k % 7U));
        pen.Glow({doorL + doorW * 0.5f, signY + 1.2f}, 1.7f, neon.WithAlpha(0.3f * pulse), 14);
        engine::DrawList& list = pen.List();
        list.RoundedRectOutline({doorL - 0.3f, signY + 0.85f, doorW + 0.6f, 0.7f}, 0.3f, 0.12f, neon.WithAlpha(pulse));
        pen.Circle({doorL + doorW * 0.5f, signY + 1.2f}, 0.16f, neon.WithAlpha(pulse));
    } else {
        pen.Box(glassL, signY + 0.85f, glassW, 0.5f, theme.trim);
        pen.Box(glassL + 0.3f, signY + 1.0f, glassW - 0.6f, 0.2f, stripe.Scaled(1.1f));
    }
}

void BuildingLayer::DrawRoof(const WorldPen& pen, const Block& b, float top) const {
    // 0 is a tank on legs, 1 a low box, 2 a chimney with an aerial; 3 leaves the roof bare.
    const unsigned kind = StreetNoise::Hash(b.k, 9) % 4U;
    const Color dark = theme.trim.Scaled(0.85f);
    if (kind == 0U) {
        const float cx = b.left + b.width * 0.7f;
        pen.Line({cx - 0.35f, top}, {cx - 0.35f, top + 0.6f}, 0.08f, dark);
        pen.Line({cx + 0.35f, top}, {cx + 0.35f, top + 0.6f}, 0.08f, dark);
        pen.Box(cx - 0.5f, top + 0.6f, 1.0f, 0.9f, dark);
        const std::array<Vec2, 3> cap{Vec2{cx - 0.58f, top + 1.48f}, Vec2{cx + 0.58f, top + 1.48f}, Vec2{cx, top + 1.9f}};
        pen.Polygon(cap, dark);
    } else if (kind == 1U) {
        pen.Box(b.left + 0.6f, top, 1.1f, 0.55f, dark);
        pen.Box(b.left + 0.75f, top + 0.55f, 0.8f, 0.12f, dark.Scaled(0.8f));
    } else if (kind == 2U) {
        pen.Box(b.left + b.width * 0.25f, top, 0.35f, 0.9f, dark);
        pen.Line({b.left + b.width * 0.6f, top}, {b.left + b.width * 0.6f, top + 1.4f}, 0.06f, dark);
        pen.Line({b.left + b.width * 0.6f - 0.4f, top + 1.1f}, {b.left + b.width * 0.6f + 0.4f, top + 1.1f}, 0.05f, dark);
    }
}

void BuildingLayer::DrawFireEscape(const WorldPen& pen, const Block& b, float firstFloor, float top) const {
    const Color iron = theme.trim.Scaled(0.7f);
    // The right end lies at no more than 0.93 of the block's width, so the stairs stay on the
    // wall.
    const float left = b.left + b.width * 0.55f, width = std::min(2.2f, b.width * 0.38f);
    bool flip = false;
    for (float y = firstFloor; y + 0.2f < top; y += kFloor) {
        pen.Box(left - 0.1f, y - 0.12f, width + 0.2f, 0.1f, iron);
        // Six posts at a fifth of the width each; the 0.01 keeps rounding from dropping the last.
        // The width must be above zero, or rx would never advance.
        for (float rx = left; rx <= left + width + 0.01f; rx += width / 5.0f)
            pen.Line({rx, y - 0.05f}, {rx, y + 0.5f}, 0.04f, iron);
        pen.Box(left - 0.1f, y + 0.48f, width + 0.2f, 0.05f, iron);
        // The loop's own test applied to the next landing, so no flight of stairs leads up from
        // the top one.
        if (y + kFloor + 0.2f < top) {
            const float x0 = flip ? left + width : left, x1 = flip ? left : left + width;
            pen.Line({x0, y}, {x1, y + kFloor - 0.1f}, 0.07f, iron);
        }
        // Alternate flights lean opposite ways, making a zigzag.
        flip = !flip;
    }
}

} // namespace brawler
