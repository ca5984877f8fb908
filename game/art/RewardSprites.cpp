/*
 * Draws the reward and fight pictures from simple shapes in a unit square whose y grows downwards.
 * Each painter gathers shapes into glyphs, then outlines and fills them from back to front, so the
 * order of the calls decides what covers what. Make binds the painters to the names under which
 * the sprites are looked up. PaintSkull is public because the map's boss node paints it into a
 * part of its own frame.
 */
#include "game/art/RewardSprites.h"

#include <cmath>
#include <numbers>

#include "engine/ui/Glyph.h"
#include "engine/ui/SpritePalette.h"
#include "engine/ui/SpritePen.h"

namespace brawler {
namespace {

using engine::Color;
using engine::Glyph;
using engine::Sprite;
using engine::SpritePen;
using engine::Vec2;
using P = engine::SpritePalette;
constexpr float kRim = 0.055f;

void PaintCoin(const SpritePen& pen) {
    const Vec2 c{0.5f, 0.5f};
    Glyph rim;
    rim.Disc(c, 0.42f);
    rim.Draw(pen, P::kGold, P::kGoldDark, kRim);
    Glyph face;
    face.Disc(c, 0.3f);
    face.Fill(pen, Color::Rgb8(240, 168, 24));
    Glyph inner;
    // Set 0.02 lower than the darker face, this disc leaves a crescent 0.06 wide at the top and
    // 0.02 at the bottom, which makes the coin look sunken.
    inner.Disc({0.5f, 0.52f}, 0.26f);
    inner.Fill(pen, P::kGold);
    // The embossed bar and the glint.
    Glyph mark;
    mark.Line({0.5f, 0.36f}, {0.5f, 0.66f}, 0.1f);
    mark.Draw(pen, P::kGoldLight, Color::Rgb8(200, 130, 16), 0.03f);
    Glyph glint;
    glint.Disc({0.32f, 0.3f}, 0.055f).Disc({0.25f, 0.41f}, 0.025f);
    glint.Fill(pen, Color(1, 1, 1, 0.85f));
}

// Samples a closed heart curve at 48 even steps of the angle. The divisors fit it into the unit
// square: x spans 0.5 plus or minus 16/38, about 0.08 to 0.92. At t = 0 the curve's y is 5, which
// puts the notch near 0.33, and at half a turn it is -17, which puts the tip near 0.94.
std::vector<Vec2> HeartPoints() {
    std::vector<Vec2> points;
    constexpr int kSteps = 48;
    for (int i = 0; i < kSteps; ++i) {
        const float t = 2.0f * std::numbers::pi_v<float> * float(i) / kSteps;
        const float s = std::sin(t);
        const float x = 16.0f * s * s * s;
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        points.push_back({0.5f + x / 38.0f, 0.47f - y / 36.0f});
    }
    return points;
}

void PaintHeart(const SpritePen& pen, bool full) {
    Glyph g;
    g.Poly(HeartPoints());
    // An empty heart keeps the same outline, so it can replace a full one without shifting, but
    // gets no shine.
    if (!full) {
        g.Draw(pen, Color::Rgb8(62, 58, 74), P::kInk, kRim);
        return;
    }
    g.Draw(pen, P::kRed, Color::Rgb8(110, 14, 28), kRim);
    Glyph shine;
    shine.Disc({0.32f, 0.33f}, 0.075f).Disc({0.24f, 0.45f}, 0.035f);
    shine.Fill(pen, Color(1, 1, 1, 0.75f));
}

void PaintWheel(const SpritePen& pen) {
    const Vec2 c{0.5f, 0.53f};
    Glyph back;
    back.Disc(c, 0.43f);
    back.Draw(pen, P::kGold, P::kInk, kRim);
    // One colour per 45 degree slice: the loop below reads exactly eight entries.
    const Color slices[] = {P::kRed, P::kYellow, P::kBlue, P::kGreen, P::kOrange, P::kPurple, P::kBlue, P::kGreen};
    for (int i = 0; i < 8; ++i) {
        Glyph slice;
        slice.Pie(c, 0.36f, 45.0f * float(i), 45.0f);
        slice.Fill(pen, slices[i]);
    }
    // Painted after the slices so that the lines cover the seams between them.
    Glyph spokes;
    for (int i = 0; i < 8; ++i) spokes.Line(c, SpritePen::OnCircle(c, 0.36f, 45.0f * float(i)), 0.02f);
    spokes.Fill(pen, Color(1, 1, 1, 0.8f));
    Glyph hub;
    hub.Disc(c, 0.08f);
    hub.Draw(pen, P::kGold, P::kInk, 0.03f);
    Glyph pointer;
    // The tip at y 0.2 reaches just inside the slices, whose top edge is at 0.53 - 0.36 = 0.17.
    pointer.Poly({{0.4f, 0.03f}, {0.6f, 0.03f}, {0.5f, 0.2f}});
    pointer.Draw(pen, P::kRed, P::kInk, 0.04f);
}

void PaintSword(const SpritePen& pen) {
    const Vec2 c{0.5f, 0.5f};
    Glyph blade;
    blade.Poly({{0.5f, 0.02f}, {0.575f, 0.13f}, {0.575f, 0.64f}, {0.425f, 0.64f}, {0.425f, 0.13f}});
    Glyph guard;
    guard.Line({0.3f, 0.67f}, {0.7f, 0.67f}, 0.08f).Disc({0.5f, 0.93f}, 0.065f);
    Glyph grip;
    grip.Line({0.5f, 0.7f}, {0.5f, 0.88f}, 0.085f);
    Glyph edge;
    edge.Line({0.5f, 0.12f}, {0.5f, 0.6f}, 0.035f);
    // The sword is laid out upright and then turned; the shared centre keeps its parts together.
    for (Glyph* g : {&blade, &guard, &grip, &edge}) g->Rotate(c, 45.0f);
    // All the outlines go down before any fill, so no part's dark rim cuts across its neighbour
    // and the sword reads as one shape.
    for (const Glyph* g : {&blade, &grip, &guard}) g->Rim(pen, P::kInk, kRim);
    blade.Fill(pen, P::kSilver);
    edge.Fill(pen, P::kWhite);
    grip.Fill(pen, P::kWood);
    guard.Fill(pen, P::kGold);
}

void PaintFist(const SpritePen& pen) {
    Glyph hand;
    hand.Box({0.2f, 0.34f, 0.6f, 0.44f}, 0.12f);
    for (float x : {0.29f, 0.43f, 0.57f, 0.71f}) hand.Disc({x, 0.33f}, 0.095f);
    hand.Box({0.3f, 0.74f, 0.4f, 0.16f}, 0.03f);
    Glyph thumb;
    thumb.Line({0.2f, 0.58f}, {0.52f, 0.52f}, 0.14f);
    hand.Rim(pen, P::kInk, kRim);
    hand.Fill(pen, P::kSkin);
    // The thumb is outlined after the hand is filled; its edge would otherwise vanish in the same
    // skin colour.
    thumb.Rim(pen, Color::Rgb8(160, 100, 70), 0.025f);
    thumb.Fill(pen, P::kSkin);
    Glyph creases;
    for (float x : {0.36f, 0.5f, 0.64f}) creases.Line({x, 0.28f}, {x, 0.42f}, 0.025f);
    creases.Fill(pen, Color::Rgb8(160, 100, 70));
    Glyph cuff;
    // Covers the lower end of the wrist box, inside the outline already drawn for the hand.
    cuff.Box({0.3f, 0.8f, 0.4f, 0.1f}, 0.02f);
    cuff.Fill(pen, P::kRed);
}

} // namespace

void RewardSprites::PaintSkull(const SpritePen& pen) {
    Glyph head;
    head.Disc({0.5f, 0.42f}, 0.33f).Box({0.3f, 0.52f, 0.4f, 0.34f}, 0.08f);
    head.Draw(pen, P::kBone, P::kInk, kRim);
    Glyph holes;
    holes.Disc({0.37f, 0.45f}, 0.095f).Disc({0.63f, 0.45f}, 0.095f);
    holes.Poly({{0.5f, 0.57f}, {0.44f, 0.67f}, {0.56f, 0.67f}});
    for (float x : {0.41f, 0.5f, 0.59f}) holes.Line({x, 0.75f}, {x, 0.85f}, 0.035f);
    holes.Fill(pen, P::kInk);
    Glyph shine;
    shine.Disc({0.36f, 0.22f}, 0.045f);
    shine.Fill(pen, Color(1, 1, 1, 0.8f));
}

std::vector<Sprite> RewardSprites::Make() {
    std::vector<Sprite> out;
    out.emplace_back("coin", PaintCoin);
    out.emplace_back("heart", [](const SpritePen& pen) { PaintHeart(pen, true); });
    out.emplace_back("heart_empty", [](const SpritePen& pen) { PaintHeart(pen, false); });
    out.emplace_back("wheel", PaintWheel);
    out.emplace_back("skull", RewardSprites::PaintSkull);
    out.emplace_back("sword", PaintSword);
    out.emplace_back("fist", PaintFist);
    return out;
}

} // namespace brawler
