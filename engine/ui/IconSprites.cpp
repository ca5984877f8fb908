/*
 * Paints the interface icons as vector shapes and lists them by name as sprites. Each painter
 * builds one or more glyphs in a unit frame, with y growing downward, and draws them with the
 * palette's colours. Icons of one colour go through Paint, which rims and fills in one call; where
 * touching pieces differ in colour, all rims are drawn before the first fill. Small details such
 * as a door or a keyhole come last as a bare fill, so they lie on top without a rim. Make ties the
 * painters to their names.
 */
#include "engine/ui/IconSprites.h"

#include <cmath>
#include <numbers>

#include "engine/ui/Glyph.h"
#include "engine/ui/SpritePalette.h"
#include "engine/ui/SpritePen.h"

namespace engine {

namespace {

using P = SpritePalette;
// Rim width in unit frame coordinates, added on every side of a part.
constexpr float kRim = 0.06f;

void Paint(const SpritePen& pen, const Glyph& g, Color fill = P::kWhite) {
    g.Draw(pen, fill, P::kInk, kRim);
}

void PaintPause(const SpritePen& pen) {
    Glyph g;
    // The bars cover 0.24 to 0.44 and 0.56 to 0.76 across, so their rims of 0.06 meet exactly at
    // 0.5 and fill the gap with ink. A wider bar or a smaller distance would let one rim reach
    // under the other bar.
    g.Line({0.34f, 0.24f}, {0.34f, 0.76f}, 0.2f).Line({0.66f, 0.24f}, {0.66f, 0.76f}, 0.2f);
    Paint(pen, g);
}

void PaintPlay(const SpritePen& pen) {
    const std::vector<Vec2> tri{{0.32f, 0.22f}, {0.32f, 0.78f}, {0.8f, 0.5f}};
    Glyph g;
    // The closed stroke runs along the triangle's own edges and fattens it by half its width,
    // 0.04, on each side.
    g.Poly(tri).Stroke(tri, 0.08f, true);
    Paint(pen, g);
}

void PaintHome(const SpritePen& pen) {
    Glyph g;
    g.Box({0.64f, 0.18f, 0.1f, 0.24f}, 0.02f);
    g.Poly({{0.5f, 0.12f}, {0.9f, 0.5f}, {0.1f, 0.5f}}).Stroke({{0.5f, 0.12f}, {0.9f, 0.5f}, {0.1f, 0.5f}}, 0.06f, true);
    g.Box({0.22f, 0.44f, 0.56f, 0.42f}, 0.04f);
    Paint(pen, g);
    Glyph door;
    // The door ends at 0.6 + 0.26 = 0.86, level with the bottom of the house at 0.44 + 0.42; move
    // both together.
    door.Box({0.42f, 0.6f, 0.16f, 0.26f}, 0.05f);
    door.Fill(pen, P::kInk);
}

void PaintBag(const SpritePen& pen) {
    Glyph handle;
    // The arc starts at the left (-90), passes over the top and ends at the right. Its ends lie at
    // height 0.38, just below the bag's upper edge at 0.36, so the bag, filled after it, covers
    // them.
    handle.Arc({0.5f, 0.38f}, 0.17f, -90.0f, 180.0f, 0.07f);
    Glyph bag;
    bag.Poly({{0.18f, 0.36f}, {0.82f, 0.36f}, {0.87f, 0.88f}, {0.13f, 0.88f}})
        .Stroke({{0.18f, 0.36f}, {0.82f, 0.36f}, {0.87f, 0.88f}, {0.13f, 0.88f}}, 0.05f, true);
    handle.Rim(pen, P::kInk, kRim);
    bag.Rim(pen, P::kInk, kRim);
    handle.Fill(pen, P::kWhite);
    bag.Fill(pen, P::kWhite);
    Glyph clasp;
    clasp.Disc({0.34f, 0.5f}, 0.035f).Disc({0.66f, 0.5f}, 0.035f);
    clasp.Fill(pen, P::kInk);
}

void PaintCart(const SpritePen& pen) {
    Glyph g;
    g.Stroke({{0.06f, 0.2f}, {0.2f, 0.2f}, {0.32f, 0.7f}, {0.8f, 0.7f}}, 0.07f);
    g.Poly({{0.22f, 0.3f}, {0.9f, 0.3f}, {0.8f, 0.62f}, {0.3f, 0.62f}});
    g.Disc({0.36f, 0.83f}, 0.075f).Disc({0.74f, 0.83f}, 0.075f);
    Paint(pen, g);
}

void PaintArrowHead(const SpritePen& pen, bool right) {
    // Coordinates are given for the arrow to the right; the other one mirrors them about the
    // middle, so the tip at 0.86 moves to 0.14.
    const auto x = [right](float u) { return right ? u : 1.0f - u; };
    const std::vector<Vec2> head{{x(0.5f), 0.18f}, {x(0.86f), 0.5f}, {x(0.5f), 0.82f}};
    Glyph g;
    g.Line({x(0.16f), 0.5f}, {x(0.6f), 0.5f}, 0.17f);
    g.Poly(head).Stroke(head, 0.07f, true);
    Paint(pen, g);
}

void PaintRefresh(const SpritePen& pen) {
    const Vec2 c{0.5f, 0.53f};
    const float r = 0.28f;
    const float end = 320.0f;
    Glyph g;
    // The arc runs clockwise from 40 to 320 degrees, a sweep of 280, and leaves a gap of 80
    // degrees centred on the top for the head.
    g.Arc(c, r, 40.0f, end - 40.0f, 0.12f);
    // The head points along the turn, at the arc's end.
    const float rad = end * std::numbers::pi_v<float> / 180.0f;
    // With degrees clockwise from straight up and y downward, (sin, -cos) points away from the
    // centre and (cos, sin) along the clockwise turn. At 320 degrees these are about (-0.64,
    // -0.77) and (0.77, -0.64), so the head points up and to the right.
    const Vec2 radial{std::sin(rad), -std::cos(rad)};
    const Vec2 tangent{std::cos(rad), std::sin(rad)};
    const Vec2 e = SpritePen::OnCircle(c, r, end);
    const std::vector<Vec2> head{e + radial * 0.16f, e + tangent * 0.18f, e - radial * 0.16f};
    g.Poly(head).Stroke(head, 0.05f, true);
    Paint(pen, g);
}

void PaintVideo(const SpritePen& pen) {
    Glyph g;
    g.Box({0.06f, 0.24f, 0.6f, 0.52f}, 0.1f);
    // The tip at 0.6 lies inside the box, which reaches to 0.66, so both merge into one
    // silhouette.
    g.Poly({{0.6f, 0.51f}, {0.92f, 0.3f}, {0.92f, 0.72f}}).Stroke({{0.6f, 0.51f}, {0.92f, 0.3f}, {0.92f, 0.72f}}, 0.05f, true);
    Paint(pen, g);
    Glyph play;
    play.Poly({{0.29f, 0.39f}, {0.29f, 0.63f}, {0.48f, 0.51f}});
    play.Fill(pen, P::kRed);
}

void PaintSettings(const SpritePen& pen) {
    const Vec2 c{0.5f, 0.5f};
    Glyph g;
    for (int i = 0; i < 8; ++i) {
        // Starting at half a step puts a gap, not a tooth, straight up. The teeth begin at radius
        // 0.24, inside the disc of 0.3, so no seam shows between them.
        const float a = 22.5f + 45.0f * float(i);
        g.Line(SpritePen::OnCircle(c, 0.24f, a), SpritePen::OnCircle(c, 0.38f, a), 0.15f);
    }
    g.Disc(c, 0.3f);
    Paint(pen, g);
    Glyph hole;
    hole.Disc(c, 0.11f);
    // The hole is an ink disc painted over the wheel, not an opening: what lies behind the icon
    // does not show through.
    hole.Fill(pen, P::kInk);
}

// Returns the shape unpainted, so that the on and off icons can share it in different colours.
Glyph NoteGlyph() {
    Glyph g;
    g.Disc({0.3f, 0.72f}, 0.12f).Disc({0.7f, 0.64f}, 0.12f);
    g.Line({0.4f, 0.72f}, {0.4f, 0.24f}, 0.075f).Line({0.8f, 0.64f}, {0.8f, 0.16f}, 0.075f);
    g.Poly({{0.37f, 0.18f}, {0.83f, 0.1f}, {0.83f, 0.26f}, {0.37f, 0.34f}});
    return g;
}

// The body ends at the middle of the frame and leaves the right half for the waves or the cross
// that the caller adds.
Glyph SpeakerGlyph() {
    Glyph g;
    const std::vector<Vec2> body{{0.1f, 0.38f}, {0.28f, 0.38f}, {0.5f, 0.18f}, {0.5f, 0.82f}, {0.28f, 0.62f}, {0.1f, 0.62f}};
    g.Poly(body).Stroke(body, 0.05f, true);
    return g;
}

// Drawn as a glyph of its own after the icon, so its dark rim separates it from the shape beneath.
void PaintStrike(const SpritePen& pen) {
    Glyph slash;
    slash.Line({0.16f, 0.84f}, {0.84f, 0.16f}, 0.1f);
    slash.Draw(pen, P::kRed, P::kInk, kRim);
}

void PaintClose(const SpritePen& pen) {
    Glyph g;
    g.Line({0.26f, 0.26f}, {0.74f, 0.74f}, 0.18f).Line({0.74f, 0.26f}, {0.26f, 0.74f}, 0.18f);
    Paint(pen, g);
}

void PaintCheck(const SpritePen& pen) {
    Glyph g;
    g.Stroke({{0.2f, 0.52f}, {0.42f, 0.74f}, {0.82f, 0.28f}}, 0.17f);
    Paint(pen, g);
}

void PaintPlus(const SpritePen& pen) {
    Glyph g;
    g.Line({0.5f, 0.22f}, {0.5f, 0.78f}, 0.18f).Line({0.22f, 0.5f}, {0.78f, 0.5f}, 0.18f);
    Paint(pen, g);
}

void PaintShare(const SpritePen& pen) {
    Glyph g;
    g.Line({0.72f, 0.24f}, {0.28f, 0.5f}, 0.07f).Line({0.28f, 0.5f}, {0.72f, 0.76f}, 0.07f);
    g.Disc({0.72f, 0.24f}, 0.12f).Disc({0.28f, 0.5f}, 0.12f).Disc({0.72f, 0.76f}, 0.12f);
    Paint(pen, g);
}

void PaintLeaderboard(const SpritePen& pen) {
    Glyph second, first, third;
    second.Box({0.1f, 0.48f, 0.26f, 0.4f}, 0.04f);
    first.Box({0.37f, 0.28f, 0.26f, 0.6f}, 0.04f);
    third.Box({0.64f, 0.6f, 0.26f, 0.28f}, 0.04f);
    // The boxes stand only 0.01 apart while a rim is 0.06 wide, so a rim drawn after a neighbour's
    // fill would cover part of it. All three end at 0.88, for example 0.48 + 0.4 for the second.
    for (const Glyph* g : {&second, &first, &third}) g->Rim(pen, P::kInk, kRim);
    second.Fill(pen, P::kSilver);
    first.Fill(pen, P::kGold);
    third.Fill(pen, P::kBronze);
    Glyph star;
    std::vector<Vec2> points;
    // Ten points, 36 degrees apart, alternate between radius 0.11 (even) and 0.05 (odd), which
    // makes five tips with the first straight up.
    for (int i = 0; i < 10; ++i)
        points.push_back(SpritePen::OnCircle({0.5f, 0.15f}, i % 2 ? 0.05f : 0.11f, 36.0f * float(i)));
    star.Poly(points);
    star.Draw(pen, P::kGold, P::kInk, 0.035f);
}

} // namespace

void IconSprites::PaintLock(const SpritePen& pen) {
    // One stroke goes up the left leg, over the half circle and down the right leg. The legs end
    // at 0.56, below the body's upper edge at 0.46, so the body must be filled after them to hide
    // their ends.
    std::vector<Vec2> shackle{{0.3f, 0.56f}};
    for (const Vec2& p : Glyph::ArcPoints({0.5f, 0.4f}, 0.2f, -90.0f, 180.0f)) shackle.push_back(p);
    shackle.push_back({0.7f, 0.56f});
    Glyph top;
    top.Stroke(shackle, 0.1f);
    Glyph body;
    body.Box({0.18f, 0.46f, 0.64f, 0.42f}, 0.08f);
    top.Rim(pen, P::kInk, kRim);
    body.Rim(pen, P::kInk, kRim);
    top.Fill(pen, P::kSilver);
    body.Fill(pen, P::kGold);
    Glyph shine;
    shine.Box({0.24f, 0.5f, 0.52f, 0.08f}, 0.04f);
    shine.Fill(pen, P::kShine);
    Glyph hole;
    hole.Disc({0.5f, 0.64f}, 0.065f).Line({0.5f, 0.66f}, {0.5f, 0.78f}, 0.055f);
    hole.Fill(pen, P::kInk);
}

std::vector<Sprite> IconSprites::Make() {
    std::vector<Sprite> out;
    out.emplace_back("pause", PaintPause);
    out.emplace_back("play", PaintPlay);
    out.emplace_back("home", PaintHome);
    // Two names share one painter, so a change to the bag shows under both.
    out.emplace_back("shop", PaintBag);
    out.emplace_back("bag", PaintBag);
    out.emplace_back("cart", PaintCart);
    out.emplace_back("next", [](const SpritePen& pen) { PaintArrowHead(pen, true); });
    out.emplace_back("back", [](const SpritePen& pen) { PaintArrowHead(pen, false); });
    out.emplace_back("refresh", PaintRefresh);
    out.emplace_back("video", PaintVideo);
    out.emplace_back("lock", IconSprites::PaintLock);
    out.emplace_back("settings", PaintSettings);
    out.emplace_back("music", [](const SpritePen& pen) { Paint(pen, NoteGlyph()); });
    out.emplace_back("music_off", [](const SpritePen& pen) {
        Paint(pen, NoteGlyph(), P::kGrey);
        PaintStrike(pen);
    });
    out.emplace_back("sound", [](const SpritePen& pen) {
        Glyph g = SpeakerGlyph();
        // Both waves are centred on 90 degrees, straight right: 45 + 90 / 2 and 40 + 100 / 2.
        g.Arc({0.5f, 0.5f}, 0.16f, 45.0f, 90.0f, 0.07f).Arc({0.5f, 0.5f}, 0.31f, 40.0f, 100.0f, 0.07f);
        Paint(pen, g);
    });
    out.emplace_back("sound_off", [](const SpritePen& pen) {
        Glyph g = SpeakerGlyph();
        // The cross belongs to the same glyph as the speaker, so it shares its grey and its rim,
        // unlike the red strike over the note.
        g.Line({0.64f, 0.38f}, {0.86f, 0.62f}, 0.08f).Line({0.86f, 0.38f}, {0.64f, 0.62f}, 0.08f);
        Paint(pen, g, P::kGrey);
    });
    out.emplace_back("close", PaintClose);
    out.emplace_back("check", PaintCheck);
    out.emplace_back("plus", PaintPlus);
    out.emplace_back("share", PaintShare);
    out.emplace_back("leaderboard", PaintLeaderboard);
    return out;
}

} // namespace engine
