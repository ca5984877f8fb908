/*
 * Paints a poster and an icon for each of three games in code, registers them as sprites, then
 * installs ad creatives that refer to those sprites by name. Each scene lays down its background
 * first and adds shapes from back to front, since later shapes cover earlier ones. Posters and
 * icons share the smaller painters, which take a place and a size, so one cloud, balloon, gem or
 * bowl serves at several scales.
 */
#include "game/art/AdGames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "engine/services/AdCreative.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpritePalette.h"
#include "engine/ui/SpritePen.h"

namespace brawler {
namespace {

using engine::Color;
using engine::Rect;
using engine::Sprite;
using engine::SpriteLibrary;
using engine::SpritePen;
using engine::Vec2;
using P = engine::SpritePalette;

// --- Sky Harbor: a hot-air balloon over floating islands --------------------------

void PaintCloud(const SpritePen& pen, float u, float v, float s) {
    const Color white = Color(1, 1, 1, 0.95f);
    // The point (u, v) is the centre of the left disc. Offsets follow the frame's width but radii
    // its smaller side: at 920 x 360 with s = 1 the discs sit 0, 46 and 101 pixels along, with
    // radii of about 25, 32 and 23.
    pen.Circle(pen.P(u, v), pen.S(0.07f * s), white);
    pen.Circle(pen.P(u + 0.05f * s, v - 0.03f * s), pen.S(0.09f * s), white);
    pen.Circle(pen.P(u + 0.11f * s, v), pen.S(0.065f * s), white);
    // The bar joins the centres of the outer discs and ends 0.065 * s below them, level with the
    // bottom of the right disc, which gives the cloud a flat base.
    pen.RoundedRect({pen.P(u, v).x, pen.P(u, v).y - pen.S(0.02f * s), pen.P(u + 0.11f * s, v).x - pen.P(u, v).x,
                     pen.S(0.085f * s)},
                    pen.S(0.04f * s), white);
}

void PaintIsland(const SpritePen& pen, float u, float v, float w) {
    // w is half the island's width as a fraction of the frame's width, while the depth is 1.5 * w
    // of its height: 0.12 at 920 x 360 gives about 110 pixels to each side and 65 down.
    const Vec2 left = pen.P(u - w, v), right = pen.P(u + w, v), tip = pen.P(u, v + w * 1.5f);
    const std::array<Vec2, 3> rock{left, right, tip};
    pen.Polygon(rock, Color::Rgb8(140, 96, 70));
    // Covers the right half of the rock, so it has to follow the full triangle.
    const std::array<Vec2, 3> shade{pen.P(u, v), right, tip};
    pen.Polygon(shade, Color::Rgb8(112, 74, 56));
    // The grass overhangs the rock by 0.01 on both sides and straddles its top edge, from 0.035
    // above to 0.025 below, hiding the seam.
    pen.RoundedRect({left.x - pen.S(0.01f), left.y - pen.S(0.035f), right.x - left.x + pen.S(0.02f), pen.S(0.06f)},
                    pen.S(0.03f), Color::Rgb8(104, 200, 92));
    // Little houses with red roofs.
    for (int i = 0; i < 2; ++i) {
        // The houses stand at u - 0.5 * w and u + 0.2 * w.
        const float hx = u - w * 0.5f + float(i) * w * 0.7f;
        const Vec2 base = pen.P(hx, v - 0.02f);
        const float hw = pen.S(0.045f), hh = pen.S(0.05f);
        pen.FillRect({base.x - hw * 0.5f, base.y - hh, hw, hh}, Color::Rgb8(250, 240, 220));
        // The eaves reach 0.7 of the house width from its middle against 0.5 for the walls, so the
        // roof overhangs.
        const std::array<Vec2, 3> roof{Vec2{base.x - hw * 0.7f, base.y - hh}, Vec2{base.x + hw * 0.7f, base.y - hh},
                                       Vec2{base.x, base.y - hh * 1.8f}};
        pen.Polygon(roof, Color::Rgb8(226, 72, 60));
    }
}

void PaintBalloon(const SpritePen& pen, Vec2 c, float r) {
    const Color ropes = Color::Rgb8(90, 60, 40);
    // The ropes start about 0.97 * r from the centre, just inside the envelope, and end slightly
    // below the basket's top edge. Painting the envelope and the basket afterwards hides both
    // ends.
    pen.Line({c.x - r * 0.55f, c.y + r * 0.8f}, {c.x - r * 0.22f, c.y + r * 1.45f}, r * 0.05f, ropes);
    pen.Line({c.x + r * 0.55f, c.y + r * 0.8f}, {c.x + r * 0.22f, c.y + r * 1.45f}, r * 0.05f, ropes);
    pen.Circle(c, r, Color::Rgb8(236, 70, 64));
    pen.RoundedRect({c.x - r * 0.34f, c.y - r, r * 0.68f, r * 1.9f}, r * 0.34f, Color::Rgb8(255, 214, 92));
    // The narrow red stripe splits the yellow band in two, leaving yellow from 0.1 * r to 0.34 * r
    // on either side.
    pen.RoundedRect({c.x - r * 0.1f, c.y - r, r * 0.2f, r * 1.95f}, r * 0.1f, Color::Rgb8(236, 70, 64));
    pen.Circle({c.x - r * 0.4f, c.y - r * 0.4f}, r * 0.18f, Color(1, 1, 1, 0.35f));
    pen.RoundedRect({c.x - r * 0.26f, c.y + r * 1.4f, r * 0.52f, r * 0.36f}, r * 0.08f, Color::Rgb8(150, 92, 48));
}

void PaintSkyHarbor(const SpritePen& pen) {
    const Rect f = pen.Frame();
    pen.GradientRect(f, Color::Rgb8(92, 170, 246), Color::Rgb8(255, 196, 178));
    // A larger, fainter disc under the sun serves as its glow.
    pen.Circle(pen.P(0.82f, 0.22f), pen.S(0.12f), Color(1.0f, 0.95f, 0.7f, 0.35f));
    pen.Circle(pen.P(0.82f, 0.22f), pen.S(0.08f), Color::Rgb8(255, 240, 170));
    PaintCloud(pen, 0.06f, 0.28f, 1.0f);
    PaintCloud(pen, 0.6f, 0.5f, 0.8f);
    PaintCloud(pen, 0.32f, 0.84f, 1.3f);
    PaintIsland(pen, 0.22f, 0.62f, 0.12f);
    PaintIsland(pen, 0.72f, 0.74f, 0.09f);
    // Comes last so that the balloon floats in front of the clouds and islands.
    PaintBalloon(pen, pen.P(0.48f, 0.3f), pen.S(0.13f));
}

void PaintSkyHarborIcon(const SpritePen& pen) {
    const Rect f = pen.Frame();
    // Icons are registered with the default aspect of 1, so the frame is square and a corner
    // radius taken from the width alone fits.
    pen.RoundedRect(f, f.w * 0.22f, Color::Rgb8(92, 170, 246));
    PaintCloud(pen, 0.2f, 0.8f, 1.3f);
    PaintBalloon(pen, pen.P(0.5f, 0.38f), pen.S(0.24f));
}

// --- Gem Digger: glowing crystals in a purple cave ---------------------------------

void PaintGem(const SpritePen& pen, Vec2 c, float r, Color colour) {
    pen.Circle(c, r * 1.6f, colour.WithAlpha(0.22f));
    const std::array<Vec2, 6> gem{Vec2{c.x - r * 0.8f, c.y - r * 0.35f}, Vec2{c.x - r * 0.4f, c.y - r * 0.8f},
                                  Vec2{c.x + r * 0.4f, c.y - r * 0.8f}, Vec2{c.x + r * 0.8f, c.y - r * 0.35f},
                                  Vec2{c.x, c.y + r}, Vec2{c.x - r * 0.8f, c.y - r * 0.35f}};
    // Only five points are passed: the sixth repeats the first, and a filled polygon needs no
    // closing point.
    pen.Polygon(std::span<const Vec2>(gem.data(), 5), colour);
    const std::array<Vec2, 3> facet{Vec2{c.x - r * 0.4f, c.y - r * 0.8f}, Vec2{c.x + r * 0.4f, c.y - r * 0.8f},
                                    Vec2{c.x, c.y - r * 0.35f}};
    pen.Polygon(facet, P::Light(colour, 0.55f));
    // This facet and the light one above share the point 0.35 * r above the centre, so highlight
    // and shadow meet there.
    const std::array<Vec2, 3> dark{Vec2{c.x + r * 0.8f, c.y - r * 0.35f}, Vec2{c.x, c.y + r},
                                   Vec2{c.x, c.y - r * 0.35f}};
    pen.Polygon(dark, P::Shade(colour));
}

void PaintPickaxe(const SpritePen& pen, Vec2 c, float r) {
    pen.Line({c.x - r, c.y + r}, {c.x + r * 0.6f, c.y - r * 0.6f}, r * 0.16f, P::kWood);
    const std::array<Vec2, 3> head{Vec2{c.x - r * 0.3f, c.y - r * 1.0f}, Vec2{c.x + r * 1.2f, c.y + r * 0.2f},
                                   Vec2{c.x + r * 0.55f, c.y - r * 0.55f}};
    pen.Polygon(head, P::kSilver);
}

void PaintGemDigger(const SpritePen& pen) {
    const Rect f = pen.Frame();
    pen.GradientRect(f, Color::Rgb8(40, 18, 70), Color::Rgb8(98, 50, 120));
    for (int i = 0; i < 5; ++i) {
        const float u = 0.1f + 0.2f * float(i);
        // Odd spikes hang to 0.17 of the height and even ones to 0.12. They are 0.12 wide and 0.2
        // apart, which leaves gaps of 0.08 between them.
        const std::array<Vec2, 3> spike{pen.P(u - 0.06f, 0.0f), pen.P(u + 0.06f, 0.0f), pen.P(u, 0.12f + 0.05f * float(i % 2))};
        pen.Polygon(spike, Color::Rgb8(30, 12, 52));
    }
    pen.FillRect(pen.R(0.0f, 0.78f, 1.0f, 0.22f), Color::Rgb8(70, 38, 54));
    // This lighter strip overlaps the floor's top edge, from 0.76 to 0.80, so it is painted after
    // the floor.
    pen.FillRect(pen.R(0.0f, 0.76f, 1.0f, 0.04f), Color::Rgb8(112, 66, 76));
    PaintGem(pen, pen.P(0.2f, 0.62f), pen.S(0.09f), Color::Rgb8(92, 236, 224));
    PaintGem(pen, pen.P(0.45f, 0.45f), pen.S(0.15f), Color::Rgb8(240, 90, 200));
    PaintGem(pen, pen.P(0.72f, 0.6f), pen.S(0.11f), Color::Rgb8(130, 240, 110));
    PaintGem(pen, pen.P(0.88f, 0.3f), pen.S(0.06f), Color::Rgb8(255, 214, 92));
    PaintPickaxe(pen, pen.P(0.62f, 0.86f), pen.S(0.12f));
}

void PaintGemDiggerIcon(const SpritePen& pen) {
    const Rect f = pen.Frame();
    pen.RoundedRect(f, f.w * 0.22f, Color::Rgb8(74, 36, 110));
    PaintGem(pen, pen.P(0.5f, 0.46f), pen.S(0.28f), Color::Rgb8(240, 90, 200));
}

// --- Noodle Dash: a steaming bowl on a sunburst ------------------------------------

void PaintBowl(const SpritePen& pen, Vec2 c, float r) {
    const Color steam = Color(1, 1, 1, 0.7f);
    for (int k = -1; k <= 1; ++k) {
        std::vector<Vec2> wisp;
        for (int j = 0; j <= 8; ++j) {
            const float t = float(j) / 8.0f;
            // Each wisp climbs from 0.3 * r to 1.2 * r above the centre. k both spaces the wisps
            // 0.4 * r apart and shifts the wave's phase, so they do not sway in step.
            wisp.push_back({c.x + float(k) * r * 0.4f + std::sin(t * 6.0f + float(k)) * r * 0.1f, c.y - r * 0.3f - t * r * 0.9f});
        }
        pen.Polyline(wisp, r * 0.07f, steam);
    }
    // The sticks go in before the yellow band and the noodles, which then overlap their lower
    // ends.
    pen.Line({c.x - r * 0.2f, c.y - r * 1.1f}, {c.x + r * 0.9f, c.y + r * 0.05f}, r * 0.07f, P::kWood);
    pen.Line({c.x - r * 0.05f, c.y - r * 1.2f}, {c.x + r * 1.0f, c.y - r * 0.05f}, r * 0.07f, P::kWood);
    pen.RoundedRect({c.x - r, c.y - r * 0.12f, r * 2.0f, r * 0.24f}, r * 0.12f, Color::Rgb8(255, 226, 120));
    for (int k = 0; k < 5; ++k) {
        std::vector<Vec2> noodle;
        for (int j = 0; j <= 10; ++j) {
            const float t = float(j) / 10.0f;
            // Here k changes only the phase: the five strands share one baseline from -0.8 * r to
            // 0.8 * r and weave across each other.
            noodle.push_back({c.x - r * 0.8f + t * r * 1.6f, c.y - r * 0.08f + std::sin(t * 12.0f + float(k)) * r * 0.06f});
        }
        pen.Polyline(noodle, r * 0.06f, Color::Rgb8(250, 200, 80));
    }
    // Starting at 90 degrees (right) and sweeping 180 clockwise passes through the bottom, giving
    // the lower half disc. It also covers the lower half of the yellow band, so it must follow it.
    pen.Pie(c, r, 90.0f, 180.0f, Color::Rgb8(250, 250, 246));
    // Runs from 100 to 260 degrees, stopping ten degrees short of the bowl's rim at each end.
    pen.Pie(c, r * 0.86f, 100.0f, 160.0f, Color::Rgb8(226, 60, 48));
    pen.RoundedRect({c.x - r * 0.35f, c.y + r * 0.92f, r * 0.7f, r * 0.16f}, r * 0.06f, Color::Rgb8(230, 230, 226));
}

// A sunburst ray from c out to the edge of the frame (sprites are not clipped).
void PaintRay(const SpritePen& pen, Vec2 c, float startDeg, float sweepDeg, Color colour) {
    const Rect f = pen.Frame();
    std::vector<Vec2> points{c};
    for (int j = 0; j <= 6; ++j) {
        const float a = (startDeg + sweepDeg * float(j) / 6.0f) * std::numbers::pi_v<float> / 180.0f;
        const Vec2 d{std::sin(a), -std::cos(a)};
        // How far the ray runs before it leaves the frame.
        float t = 1e9f;
        // Each test gives the distance to the border that d faces on one axis, and the smallest is
        // the one reached first. Components near zero are skipped to avoid huge quotients; d has
        // unit length, so at least one test applies and replaces 1e9. c must lie inside the frame,
        // or a distance could turn negative. Straight up from 0.58 of a 360 pixel height, t is
        // about 209.
        if (d.x > 1e-5f) t = std::min(t, (f.x + f.w - c.x) / d.x);
        if (d.x < -1e-5f) t = std::min(t, (f.x - c.x) / d.x);
        if (d.y > 1e-5f) t = std::min(t, (f.y + f.h - c.y) / d.y);
        if (d.y < -1e-5f) t = std::min(t, (f.y - c.y) / d.y);
        points.push_back(c + d * t);
    }
    pen.Polygon(points, colour);
}

void PaintNoodleDash(const SpritePen& pen) {
    const Rect f = pen.Frame();
    pen.GradientRect(f, Color::Rgb8(255, 150, 60), Color::Rgb8(214, 60, 44));
    const Vec2 c = pen.P(0.5f, 0.58f);
    // Rays start every 30 degrees and are 14 wide, which leaves gaps of 16.
    for (int i = 0; i < 12; ++i) PaintRay(pen, c, float(i) * 30.0f, 14.0f, Color(1.0f, 0.9f, 0.5f, 0.22f));
    PaintBowl(pen, c, pen.S(0.3f));
    pen.Circle(pen.P(0.86f, 0.22f), pen.S(0.1f), P::kYellow);
    pen.Ring(pen.P(0.86f, 0.22f), pen.S(0.1f), pen.S(0.015f), P::Rim(P::kYellow));
}

void PaintNoodleDashIcon(const SpritePen& pen) {
    const Rect f = pen.Frame();
    pen.RoundedRect(f, f.w * 0.22f, Color::Rgb8(255, 130, 56));
    PaintBowl(pen, pen.P(0.5f, 0.56f), pen.S(0.34f));
}

} // namespace

void AdGames::Install() {
    // One name stands for all six sprites: if it is already registered, none of them is registered
    // again, so repeated calls do not replace them.
    if (!SpriteLibrary::Has("ad_poster_0")) {
        constexpr float kPosterAspect = 920.0f / 360.0f;
        SpriteLibrary::Register(Sprite("ad_poster_0", PaintSkyHarbor, kPosterAspect));
        SpriteLibrary::Register(Sprite("ad_poster_1", PaintGemDigger, kPosterAspect));
        SpriteLibrary::Register(Sprite("ad_poster_2", PaintNoodleDash, kPosterAspect));
        SpriteLibrary::Register(Sprite("ad_icon_0", PaintSkyHarborIcon));
        SpriteLibrary::Register(Sprite("ad_icon_1", PaintGemDiggerIcon));
        SpriteLibrary::Register(Sprite("ad_icon_2", PaintNoodleDashIcon));
    }
    // Unlike the sprites, the creatives are installed on every call. Their last two strings must
    // match the names registered above.
    engine::AdCreative::Install({
        {"SKY HARBOR", "Build a city above the clouds!", "Build your sky city!", Color::Rgb8(34, 86, 156),
         Color::Rgb8(255, 214, 92), "ad_poster_0", "ad_icon_0"},
        {"GEM DIGGER", "Dig deep. Get rich. Tap tap tap!", "Dig deep. Get rich!", Color::Rgb8(58, 30, 92),
         Color::Rgb8(92, 236, 224), "ad_poster_1", "ad_icon_1"},
        {"NOODLE DASH", "Serve 100 bowls before closing!", "Slurp, serve, repeat!", Color::Rgb8(168, 44, 36),
         Color::Rgb8(255, 226, 120), "ad_poster_2", "ad_icon_2"},
    });
}

} // namespace brawler
