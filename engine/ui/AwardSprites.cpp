/*
 * Draws four award pictures from simple shapes and returns them as named sprites, each paired with
 * the function that paints it. A painter gathers shapes into Glyphs and lays them on the pen from
 * back to front, so later fills cover earlier ones. Coordinates run from 0 to 1, with y growing
 * downwards.
 */
#include "engine/ui/AwardSprites.h"

#include "engine/ui/Glyph.h"
#include "engine/ui/SpritePalette.h"
#include "engine/ui/SpritePen.h"

namespace engine {

namespace {

using P = SpritePalette;
constexpr float kRim = 0.055f;

// Ten points at 36 degree steps alternate between the two radii, which gives five tips: i = 0 is a
// tip at 0 degrees, i = 1 a notch at 36, i = 2 the next tip at 72.
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) points.push_back(SpritePen::OnCircle(c, i % 2 ? inner : outer, 36.0f * float(i)));
    return points;
}

void PaintStar(const SpritePen& pen, bool full) {
    const auto outline = StarPoints({0.5f, 0.54f}, 0.44f, 0.2f);
    Glyph g;
    g.Poly(outline).Stroke(outline, 0.06f, true);
    if (!full) {
        g.Draw(pen, Color::Rgb8(70, 72, 92), P::kInk, kRim);
        return;
    }
    g.Draw(pen, P::kGold, P::kGoldDark, kRim);
    Glyph inner;
    inner.Poly(StarPoints({0.5f, 0.5f}, 0.24f, 0.11f));
    inner.Fill(pen, P::kGoldLight);
}

void PaintTrophy(const SpritePen& pen) {
    std::vector<Vec2> cup{{0.26f, 0.14f}, {0.74f, 0.14f}};
    // Centre 0.5 and radius 0.24 put the ends of the half circle at x 0.74 and 0.26, in line with
    // the rim corners above, so the cup's sides run straight.
    for (const Vec2& p : Glyph::ArcPoints({0.5f, 0.34f}, 0.24f, 90.0f, 180.0f)) cup.push_back(p);
    Glyph g;
    // Handles, cup, stem and foot share one glyph, so a single Draw gives them a common fill and
    // rim.
    g.Arc({0.27f, 0.3f}, 0.12f, 180.0f, 180.0f, 0.06f).Arc({0.73f, 0.3f}, 0.12f, 0.0f, 180.0f, 0.06f);
    g.Poly(cup);
    g.Line({0.5f, 0.56f}, {0.5f, 0.74f}, 0.1f);
    g.Box({0.28f, 0.72f, 0.44f, 0.14f}, 0.03f);
    g.Draw(pen, P::kGold, P::kGoldDark, kRim);
    Glyph plate;
    plate.Box({0.36f, 0.76f, 0.28f, 0.06f}, 0.02f);
    plate.Fill(pen, P::kGoldDark);
    Glyph shine;
    shine.Line({0.36f, 0.22f}, {0.37f, 0.42f}, 0.05f);
    shine.Fill(pen, Color(1, 1, 1, 0.6f));
}

void PaintGift(const SpritePen& pen) {
    Glyph bow, box, lid, ribbon;
    bow.Arc({0.37f, 0.22f}, 0.09f, 0.0f, 360.0f, 0.06f).Arc({0.63f, 0.22f}, 0.09f, 0.0f, 360.0f, 0.06f);
    box.Box({0.16f, 0.46f, 0.68f, 0.42f}, 0.04f);
    lid.Box({0.11f, 0.31f, 0.78f, 0.17f}, 0.04f);
    ribbon.Box({0.44f, 0.31f, 0.12f, 0.57f}, 0.0f).Disc({0.5f, 0.3f}, 0.06f);
    // The rims go down before any fill, so where parts overlap, the fills cover the rims. The
    // ribbon gets none and lies flat on the box and lid.
    for (const Glyph* g : {&bow, &box, &lid}) g->Rim(pen, P::kInk, kRim);
    bow.Fill(pen, P::kGold);
    box.Fill(pen, P::kRed);
    lid.Fill(pen, P::Light(P::kRed, 0.18f));
    ribbon.Fill(pen, P::kGold);
    Glyph shine;
    shine.Box({0.16f, 0.34f, 0.24f, 0.05f}, 0.025f);
    shine.Fill(pen, P::kShine);
}

} // namespace

std::vector<Sprite> AwardSprites::Make() {
    std::vector<Sprite> out;
    out.emplace_back("star", [](const SpritePen& pen) { PaintStar(pen, true); });
    out.emplace_back("star_empty", [](const SpritePen& pen) { PaintStar(pen, false); });
    out.emplace_back("trophy", PaintTrophy);
    out.emplace_back("gift", PaintGift);
    return out;
}

} // namespace engine
