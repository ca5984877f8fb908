/*
 * Paints one street tile from back to front in tile-local coordinates, with x running from -half
 * to half. Draw skips a tile off the screen, sets the transform that the helpers rely on, then
 * lays wall, pavement and road, the lamps' light, the furniture and last the lamp posts. Later
 * shapes cover earlier ones, so the order of calls decides what stands in front. Places and
 * choices come from StreetNoise by seed, and no helper reads the time, so a tile keeps its look
 * from frame to frame.
 */
#include "game/presentation/StreetLayer.h"

#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "game/presentation/StreetNoise.h"
#include "game/presentation/WorldPen.h"

namespace brawler {
namespace {

using engine::Color;
using engine::Vec2;

constexpr float kBottom = -12.0f;
constexpr float kLampSpacing = 18.0f;   // two lamps a tile
// Lies between kPavementBack and kKerbTop, so the posts stand on the pavement.
constexpr float kLampBase = -3.35f;
constexpr float kNearKerb = -9.55f;  // the top edge of the pavement on our side

} // namespace

void StreetLayer::Draw(engine::DrawList& list, const engine::Affine& view) const {
    if (!WorldPen::OnScreen(transform().position().x, tileWidth * 0.5f)) return;
    list.SetTransform(view * transform().WorldMatrix());
    const WorldPen pen(list);
    const float half = tileWidth * 0.5f;
    DrawWall(pen);
    DrawPavement(pen);
    DrawRoad(pen);
    // With half at 18 the lamps stand at -9 and 9. Their light goes down before the furniture, so
    // the pools lie on the ground and not over trees and benches.
    for (float x = -half + kLampSpacing * 0.5f; x < half; x += kLampSpacing) DrawLampLight(pen, x);
    // Street furniture between the lamps, different in every tile.
    DrawTree(pen, StreetNoise::Range(seed, 1, -5.5f, -3.0f));
    // The ranges here are plain numbers fitted to a tile 36 wide. A crown reaches 2.15 to each
    // side, so this tree ends at 16.65 at most and stays inside the edge at 18; a narrower tile
    // needs new ranges.
    DrawTree(pen, StreetNoise::Range(seed, 2, 12.0f, 14.5f));
    // One number picks the object and another its place. The three cases can share number 4
    // because only one of them is drawn.
    switch (StreetNoise::Hash(seed, 3) % 3U) {
    case 0: DrawBench(pen, StreetNoise::Range(seed, 4, 3.0f, 5.0f)); break;
    case 1: DrawHydrant(pen, StreetNoise::Range(seed, 4, 3.0f, 5.5f)); break;
    default: DrawBin(pen, StreetNoise::Range(seed, 4, 3.0f, 5.5f)); break;
    }
    if (StreetNoise::Hash(seed, 5) % 2U == 0U) DrawHydrant(pen, StreetNoise::Range(seed, 6, -15.0f, -12.5f));
    else DrawBin(pen, StreetNoise::Range(seed, 6, -15.0f, -12.5f));
    // Same steps as the light loop above; the two must match or the cones part from their lamps.
    // The posts come last because a lamp head can overlap the crown of the tree on its right.
    for (float x = -half + kLampSpacing * 0.5f; x < half; x += kLampSpacing) DrawLamp(pen, x);
}

void StreetLayer::DrawWall(const WorldPen& pen) const {
    const float half = tileWidth * 0.5f;
    // The wall starts 0.05 below the pavement's back edge, and the pavement, drawn later, covers
    // that strip, so no gap shows between them.
    const float wallBottom = kPavementBack - 0.05f;
    pen.Gradient(-half, wallBottom, tileWidth, kWallTop - wallBottom, theme.wallStone.Scaled(0.8f), theme.wallStone);
    pen.Box(-half, kWallTop - 0.02f, tileWidth, 0.16f, theme.kerbTop);
    pen.Box(-half, kWallTop - 0.08f, tileWidth, 0.06f, theme.wallStone.Scaled(0.6f));
    for (float x = -half; x < half; x += 1.5f) {
        // Full-height joints stand 1.5 apart, and half-height ones fall midway between them, so
        // the lower course has stones half as long. 1.5 goes 24 times into 36, which keeps the
        // pattern in step across tiles.
        pen.Box(x, wallBottom, 0.05f, kWallTop - wallBottom, theme.wallStone.Scaled(0.7f));
        pen.Box(x + 0.75f, wallBottom, 0.05f, (kWallTop - wallBottom) * 0.5f, theme.wallStone.Scaled(0.7f));
    }
    pen.Box(-half, (wallBottom + kWallTop) * 0.5f, tileWidth, 0.04f, theme.wallStone.Scaled(0.7f));
    // Iron railings on the wall.
    const float railTop = kWallTop + 0.85f;
    pen.Box(-half, railTop - 0.04f, tileWidth, 0.09f, theme.railing);
    pen.Box(-half, kWallTop + 0.2f, tileWidth, 0.05f, theme.railing);
    // 36 / 0.36 gives 100 bars. The last stands at 17.79 and the next tile's first at 18.15, the
    // same 0.36 apart.
    for (float x = -half + 0.15f; x < half; x += 0.36f) pen.Box(x, kWallTop + 0.12f, 0.05f, railTop - kWallTop - 0.1f, theme.railing);
    // Starting half a period in keeps the thick posts off the tile's edge: the last is at 16.5 and
    // the next tile's first at 19.5.
    for (float x = -half + 1.5f; x < half; x += 3.0f) {
        pen.Box(x - 0.09f, kWallTop + 0.12f, 0.18f, railTop - kWallTop, theme.railing);
        pen.Circle({x, railTop + 0.08f}, 0.13f, theme.railing);
    }
}

void StreetLayer::DrawPavement(const WorldPen& pen) const {
    const float half = tileWidth * 0.5f;
    pen.Gradient(-half, kKerbTop, tileWidth, kPavementBack - kKerbTop, theme.sidewalk, theme.sidewalk.Scaled(0.86f));
    pen.Box(-half, kPavementBack - 0.12f, tileWidth, 0.12f, theme.sidewalk.Scaled(0.7f)); // wall's foot shadow
    // Splits the pavement into two rows of slabs at y -3.4; the joints of the front row are
    // shifted by half a slab.
    const float mid = (kPavementBack + kKerbTop) * 0.5f;
    pen.Box(-half, mid, tileWidth, 0.04f, theme.sidewalkJoint);
    // Slab joints lean towards the viewer a little, as the pavement recedes.
    for (float x = -half; x < half; x += 1.5f) {
        pen.Line({x, kPavementBack}, {x - 0.12f, mid}, 0.04f, theme.sidewalkJoint);
        pen.Line({x + 0.75f, mid}, {x + 0.6f, kKerbTop}, 0.04f, theme.sidewalkJoint);
    }
    // The kerb: a bright top edge and its face.
    pen.Box(-half, kKerbTop - 0.14f, tileWidth, 0.14f, theme.kerbTop);
    // The face fills what is left between the road and the bright edge, from -4.55 to -4.19, so
    // moving kKerbTop or kRoadTop resizes it.
    pen.Gradient(-half, kRoadTop, tileWidth, kKerbTop - 0.14f - kRoadTop, theme.kerbFace.Scaled(0.8f), theme.kerbFace);
    for (float x = -half; x < half; x += 2.0f) pen.Box(x, kRoadTop, 0.05f, kKerbTop - kRoadTop, theme.kerbFace.Scaled(0.7f));
}

void StreetLayer::DrawRoad(const WorldPen& pen) const {
    const float half = tileWidth * 0.5f;
    pen.Gradient(-half, kBottom, tileWidth, kRoadTop - kBottom, theme.road, theme.roadFar);
    // The gutter's shade under the kerb.
    pen.Gradient(-half, kRoadTop - 0.35f, tileWidth, 0.35f, theme.roadFar.WithAlpha(0.0f), Color(0, 0, 0, 0.25f));
    // Worn asphalt: a few light and dark flecks, and a patch or two.
    for (unsigned i = 0; i < 70U; ++i) {
        // i * 3 plus 0, 1 or 2 gives each fleck three numbers of its own, so place and length vary
        // separately.
        const float x = StreetNoise::Range(seed + 17U, i * 3U, -half, half);
        // Keeps the flecks between the near kerb and the gutter, from -9.35 to -4.95.
        const float y = StreetNoise::Range(seed + 17U, i * 3U + 1U, kNearKerb + 0.2f, kRoadTop - 0.4f);
        const float w = StreetNoise::Range(seed + 17U, i * 3U + 2U, 0.08f, 0.35f);
        pen.Box(x, y, w, 0.05f, i % 2U ? Color(1, 1, 1, 0.07f) : Color(0, 0, 0, 0.12f));
    }
    // Both ellipses read number 31 and so share a centre; the lighter, smaller one on top leaves a
    // dark rim. Changing one number alone would pull them apart.
    pen.Ellipse({StreetNoise::Range(seed, 31, -14.0f, 14.0f), -8.7f}, 0.9f, 0.22f, theme.road.Scaled(0.7f));
    pen.Ellipse({StreetNoise::Range(seed, 31, -14.0f, 14.0f), -8.7f}, 0.75f, 0.16f, theme.road.Scaled(1.2f));
    // The centre line: dashes with a period that divides the tile.
    for (float x = -half + 0.5f; x < half; x += 4.5f) {
        // Eight dashes of 2.4 with gaps of 2.1 fill a tile. The last ends at 16.4 and the next
        // tile's first starts at 18.5, so the gap holds across the join.
        pen.Box(x, -8.05f, 2.4f, 0.26f, theme.laneMark);
        pen.Box(x, -8.05f, 2.4f, 0.06f, theme.laneMark.Scaled(0.75f));
    }
    // The near kerb along the bottom of the view frames the road.
    pen.Gradient(-half, kBottom, tileWidth, kNearKerb - 0.3f - kBottom, theme.sidewalk.Scaled(0.75f), theme.sidewalk.Scaled(0.9f));
    // The road was painted down to kBottom, so the near pavement and this kerb must come after it
    // to cover its lower end.
    pen.Box(-half, kNearKerb - 0.3f, tileWidth, 0.3f, theme.kerbTop);
    pen.Box(-half, kNearKerb - 0.06f, tileWidth, 0.06f, Color(1, 1, 1, 0.2f));
    for (float x = -half + 1.0f; x < half; x += 2.0f) pen.Box(x, kNearKerb - 0.3f, 0.05f, 0.3f, theme.kerbFace);
    if (theme.wet) {
        // Puddles holding the sky.
        for (unsigned i = 0; i < 3U; ++i) {
            // Offsets 5, 6 and 7 on the seed draw x, y and width from different keys, so a
            // puddle's size does not follow its place.
            const Vec2 at{StreetNoise::Range(seed + 5U, i, -half + 2.0f, half - 2.0f), StreetNoise::Range(seed + 6U, i, -9.0f, -6.2f)};
            pen.Ellipse(at, StreetNoise::Range(seed + 7U, i, 1.2f, 2.4f), 0.22f, theme.skyHorizon.WithAlpha(0.35f));
        }
    }
}

// Called before DrawLamp for the same x. headX and headY repeat the place of the lamp head drawn
// there, centred at x + 0.9 with the bulb's lower edge at 4.14, so moving the head means changing
// both methods.
void StreetLayer::DrawLampLight(const WorldPen& pen, float x) const {
    if (!theme.lampsOn) return;
    const Color light = theme.lampLight;
    // The cone down to the pavement and its pool of light.
    const float headX = x + 0.9f, headY = 4.05f;
    const std::array<Vec2, 4> cone{Vec2{headX - 0.3f, headY}, Vec2{headX + 0.3f, headY}, Vec2{headX + 2.6f, kKerbTop},
                                   Vec2{headX - 2.6f, kKerbTop}};
    pen.Polygon(cone, light.WithAlpha(0.07f));
    pen.Ellipse({headX, (kPavementBack + kKerbTop) * 0.5f}, 3.0f, 0.55f, light.WithAlpha(0.16f));
    // The smaller ellipse lies on the larger one, which makes the pool brighter in the middle.
    pen.Ellipse({headX, (kPavementBack + kKerbTop) * 0.5f}, 1.8f, 0.35f, light.WithAlpha(0.16f));
    if (theme.wet) {
        // Its reflection stretched down the wet road.
        // Its reflection rippling down the wet road.
        for (int j = 0; j < 12; ++j) {
            // Falls from 1 to 1/12 and drives both width and alpha, so the streak narrows and
            // fades. Its twelve ellipses run from y -5.0 to -9.18 and stop short of the near kerb
            // at -9.55.
            const float fade = 1.0f - float(j) / 12.0f;
            // headX inside the sine gives the two lamps of a tile different ripples.
            const float w = (0.35f + 0.45f * fade) * (0.7f + 0.3f * std::sin(float(j) * 1.9f + headX));
            pen.Ellipse({headX + 0.08f * std::sin(float(j) * 2.3f), kRoadTop - 0.45f - 0.38f * float(j)}, w, 0.09f,
                        light.WithAlpha(0.26f * fade));
        }
    }
}

void StreetLayer::DrawLamp(const WorldPen& pen, float x) const {
    const Color post = theme.lampPost;
    pen.Box(x - 0.22f, kLampBase, 0.44f, 0.35f, post);
    // Ends at kLampBase + 7.6, a little above the arm's start at 7.55, so post and arm join
    // without a notch.
    pen.Box(x - 0.1f, kLampBase + 0.3f, 0.2f, 7.3f, post);
    pen.Box(x - 0.16f, kLampBase + 2.4f, 0.32f, 0.14f, post);
    // The arm curving out over the street, and the lamp head.
    const float top = kLampBase + 7.55f;
    pen.Line({x, top}, {x + 0.35f, top + 0.3f}, 0.12f, post);
    pen.Line({x + 0.35f, top + 0.3f}, {x + 0.9f, top + 0.3f}, 0.12f, post);
    const std::array<Vec2, 4> head{Vec2{x + 0.45f, top + 0.36f}, Vec2{x + 1.35f, top + 0.36f}, Vec2{x + 1.2f, top + 0.05f},
                                   Vec2{x + 0.6f, top + 0.05f}};
    pen.Polygon(head, post);
    // An unlit lamp still shows its bulb, only duller.
    const Color bulb = theme.lampsOn ? theme.lampLight : theme.lampLight.Scaled(0.8f);
    pen.Box(x + 0.62f, top - 0.06f, 0.56f, 0.12f, bulb);
    if (theme.lampsOn) {
        // The glow comes after post and head so that it spreads over them, and the white core goes
        // on top.
        pen.Glow({x + 0.9f, top - 0.05f}, 2.8f, theme.lampLight.WithAlpha(0.55f), 28);
        pen.Circle({x + 0.9f, top - 0.02f}, 0.18f, Color(1, 1, 0.95f, 1));
    }
}

void StreetLayer::DrawTree(const WorldPen& pen, float x) const {
    // Works out to y -3.2, just behind the middle of the pavement; trunk and crown are measured up
    // from it.
    const float base = (kPavementBack + kKerbTop) * 0.5f + 0.2f;
    // The planter grid, the trunk, then the crown in two shades.
    pen.Ellipse({x, base}, 0.8f, 0.14f, theme.sidewalkJoint);
    const std::array<Vec2, 4> trunk{Vec2{x - 0.2f, base}, Vec2{x + 0.2f, base}, Vec2{x + 0.12f, base + 3.3f},
                                    Vec2{x - 0.12f, base + 3.3f}};
    pen.Polygon(trunk, theme.lampPost.Scaled(1.3f));
    pen.Line({x, base + 2.6f}, {x + 0.8f, base + 3.5f}, 0.1f, theme.lampPost.Scaled(1.3f));
    const Vec2 c{x, base + 4.5f};
    // Keyed by place and seed, so the two trees of a tile can differ; about half get the extra
    // light patch. Adding 100 keeps the value positive for the conversion: x of -4 gives 960.
    const unsigned k = StreetNoise::Hash(unsigned((x + 100.0f) * 10.0f), seed);
    pen.Circle(c + Vec2{-0.9f, -0.3f}, 1.25f, theme.foliageDark);
    pen.Circle(c + Vec2{0.95f, -0.2f}, 1.2f, theme.foliageDark);
    pen.Circle(c + Vec2{0.0f, 0.6f}, 1.45f, theme.foliageDark);
    // The lighter circles must follow the dark ones, which then show only as a shaded rim.
    pen.Circle(c + Vec2{-0.55f, 0.15f}, 1.05f, theme.foliage);
    pen.Circle(c + Vec2{0.45f, 0.75f}, 1.0f, theme.foliage);
    pen.Circle(c + Vec2{0.7f, -0.1f}, 0.8f, theme.foliage);
    if (k % 2U == 0U) pen.Circle(c + Vec2{-0.2f, 1.1f}, 0.5f, theme.foliage.Scaled(1.12f));
    pen.Circle(c + Vec2{-0.6f, 0.6f}, 0.35f, theme.foliage.Scaled(1.18f));
}

void StreetLayer::DrawBench(const WorldPen& pen, float x) const {
    // The wood is a darkened third awning colour, so a change to that awning recolours the benches
    // too.
    const Color wood = theme.awnings[2].Scaled(0.55f), iron = theme.lampPost;
    const float y = kPavementBack - 0.35f;
    pen.Box(x - 1.1f, y, 0.1f, 0.55f, iron);
    pen.Box(x + 1.0f, y, 0.1f, 0.55f, iron);
    pen.Box(x - 1.25f, y + 0.5f, 2.5f, 0.14f, wood);
    pen.Box(x - 1.25f, y + 0.85f, 2.5f, 0.12f, wood);
    pen.Box(x - 1.25f, y + 1.1f, 2.5f, 0.12f, wood);
    // These uprights run from y + 0.6 to y + 1.2 and tie both back slats to the seat.
    pen.Box(x - 1.15f, y + 0.6f, 0.08f, 0.6f, iron);
    pen.Box(x + 1.07f, y + 0.6f, 0.08f, 0.6f, iron);
}

void StreetLayer::DrawHydrant(const WorldPen& pen, float x) const {
    // The red is fixed and not part of the theme, so it is dimmed here when the lamps are on to
    // suit the darker palettes.
    const Color red = Color::Rgb8(214, 58, 52).Scaled(theme.lampsOn ? 0.7f : 1.0f);
    const float y = kKerbTop + 0.35f;
    pen.Box(x - 0.3f, y, 0.6f, 0.14f, red.Scaled(0.7f));
    pen.Box(x - 0.22f, y + 0.1f, 0.44f, 0.8f, red);
    pen.Box(x - 0.36f, y + 0.45f, 0.72f, 0.16f, red.Scaled(0.85f));
    pen.Circle({x, y + 0.92f}, 0.24f, red);
    pen.Box(x - 0.06f, y + 1.1f, 0.12f, 0.1f, red.Scaled(0.7f));
    pen.Box(x - 0.14f, y + 0.15f, 0.08f, 0.7f, Color(1, 1, 1, 0.18f));
}

void StreetLayer::DrawBin(const WorldPen& pen, float x) const {
    // Borrows the second awning colour, as the bench borrows the third.
    const Color bin = theme.awnings[1].Scaled(0.7f);
    const float y = kKerbTop + 0.45f;
    const std::array<Vec2, 4> body{Vec2{x - 0.4f, y}, Vec2{x + 0.4f, y}, Vec2{x + 0.48f, y + 1.1f}, Vec2{x - 0.48f, y + 1.1f}};
    pen.Polygon(body, bin);
    pen.Box(x - 0.55f, y + 1.08f, 1.1f, 0.16f, bin.Scaled(0.75f));
    pen.Box(x - 0.2f, y + 1.22f, 0.4f, 0.08f, bin.Scaled(0.75f));
    // Draws ribs at -0.25, 0 and 0.25; the limit of 0.3 leaves room for rounding in the sum.
    for (float bx = x - 0.25f; bx < x + 0.3f; bx += 0.25f) pen.Box(bx, y + 0.15f, 0.06f, 0.8f, bin.Scaled(0.85f));
}

} // namespace brawler
