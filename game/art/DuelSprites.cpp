/*
 * Builds six arrow sprites, one pointing each way for each of three fills. Make only pairs a name
 * with a small painter; the drawing happens in PaintArrow, which works in fractions of the
 * sprite's frame and derives both directions from one outline.
 */
#include "game/art/DuelSprites.h"

#include <string>
#include <utility>

#include "engine/ui/Glyph.h"
#include "engine/ui/SpritePalette.h"
#include "engine/ui/SpritePen.h"

namespace brawler {
namespace {

using engine::Color;
using engine::Glyph;
using engine::SpritePen;
using engine::Vec2;
using P = engine::SpritePalette;

// The chunky arrow pointing right (side +1) or left (side -1).
void PaintArrow(const SpritePen& pen, int side, Color fill) {
    std::vector<Vec2> points{{0.1f, 0.37f}, {0.48f, 0.37f}, {0.48f, 0.14f}, {0.9f, 0.5f},
                             {0.48f, 0.86f}, {0.48f, 0.63f}, {0.1f, 0.63f}};
    // Mirrors the outline about x = 0.5: the tip at 0.9 moves to 0.1.
    if (side < 0)
        for (Vec2& p : points) p.x = 1.0f - p.x;
    Glyph g;
    g.Poly(points).Stroke(points, 0.07f, true);
    g.Draw(pen, fill, P::kInk, 0.065f);
    // A light stripe on the upper edge of the shaft gives the arrow some depth.
    Glyph shine;
    // The stripe does not pass through the mirroring above, so its ends are given per side: 0.16
    // becomes 0.84.
    shine.Line({side > 0 ? 0.16f : 0.84f, 0.43f}, {side > 0 ? 0.46f : 0.54f, 0.43f}, 0.05f);
    shine.Fill(pen, P::kShine);
}

} // namespace

std::vector<engine::Sprite> DuelSprites::Make() {
    std::vector<engine::Sprite> out;
    const std::pair<const char*, Color> variants[] = {{"", P::kWhite}, {"_correct", P::kGreen}, {"_fail", P::kRed}};
    for (const auto& [suffix, fill] : variants) {
        // The painters outlive this function, so each captures its own copy of the colour.
        const Color c = fill;
        out.emplace_back(std::string("arrow_left") + suffix, [c](const SpritePen& pen) { PaintArrow(pen, -1, c); });
        out.emplace_back(std::string("arrow_right") + suffix, [c](const SpritePen& pen) { PaintArrow(pen, 1, c); });
    }
    return out;
}

} // namespace brawler
