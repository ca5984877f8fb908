/*
 * Builds the digit and badge sprites from vector strokes. Make pairs each name with a painting
 * function; DigitGlyph supplies the strokes in a unit square, and PaintDigit draws them into the
 * pen's frame with a dark rim. The badge calls PaintDigit for its 2, so it shares the shape of the
 * plain digit.
 */
#include "engine/ui/NumberSprites.h"

#include <string>

#include "engine/ui/Glyph.h"
#include "engine/ui/SpritePalette.h"
#include "engine/ui/SpritePen.h"

namespace engine {

namespace {

using P = SpritePalette;
// Stroke and rim widths in units of the digit's width.
constexpr float kStroke = 0.26f;
constexpr float kRim = 0.09f;

// Appends to its own copy of a, so an arc and the straight points after it become one polyline and
// a single stroke turns the corner.
std::vector<Vec2> Join(std::vector<Vec2> a, const std::vector<Vec2>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Points run from 0 to 1 across the frame with y pointing down: the 7 has its bar at y 0.13 and
// its foot at 0.87.
Glyph DigitGlyph(int digit) {
    using G = Glyph;
    Glyph g;
    switch (digit) {
    case 0: g.Stroke(G::ArcPoints({0.5f, 0.5f}, Vec2{0.3f, 0.37f}, 0.0f, 360.0f), kStroke, true); break;
    case 1: g.Stroke({{0.26f, 0.28f}, {0.56f, 0.13f}, {0.56f, 0.87f}}, kStroke); break;
    case 2:
        g.Stroke(Join(G::ArcPoints({0.5f, 0.34f}, Vec2{0.29f, 0.21f}, -80.0f, 200.0f), {{0.2f, 0.87f}, {0.82f, 0.87f}}),
                 kStroke);
        break;
    case 3:
        g.Stroke(G::ArcPoints({0.5f, 0.31f}, Vec2{0.27f, 0.18f}, -75.0f, 260.0f), kStroke);
        g.Stroke(G::ArcPoints({0.5f, 0.67f}, Vec2{0.31f, 0.2f}, -10.0f, 255.0f), kStroke);
        break;
    case 4: g.Stroke({{0.66f, 0.87f}, {0.66f, 0.13f}, {0.16f, 0.64f}, {0.86f, 0.64f}}, kStroke); break;
    case 5:
        g.Stroke(Join({{0.8f, 0.13f}, {0.3f, 0.13f}, {0.27f, 0.47f}},
                      G::ArcPoints({0.5f, 0.64f}, Vec2{0.31f, 0.23f}, -50.0f, 270.0f)),
                 kStroke);
        break;
    case 6:
        g.Stroke(G::ArcPoints({0.5f, 0.65f}, Vec2{0.3f, 0.22f}, 0.0f, 360.0f), kStroke, true);
        g.Stroke({{0.74f, 0.14f}, {0.48f, 0.2f}, {0.28f, 0.4f}, {0.2f, 0.64f}}, kStroke);
        break;
    case 7: g.Stroke({{0.18f, 0.13f}, {0.82f, 0.13f}, {0.42f, 0.87f}}, kStroke); break;
    case 8:
        g.Stroke(G::ArcPoints({0.5f, 0.3f}, Vec2{0.25f, 0.17f}, 0.0f, 360.0f), kStroke, true);
        g.Stroke(G::ArcPoints({0.5f, 0.67f}, Vec2{0.3f, 0.2f}, 0.0f, 360.0f), kStroke, true);
        break;
    // Draws the 9, and also any value outside 0 to 9, so the result is never an empty glyph.
    default:
        g.Stroke(G::ArcPoints({0.5f, 0.35f}, Vec2{0.3f, 0.22f}, 0.0f, 360.0f), kStroke, true);
        g.Stroke({{0.8f, 0.36f}, {0.72f, 0.6f}, {0.52f, 0.8f}, {0.26f, 0.86f}}, kStroke);
        break;
    }
    return g;
}

void PaintX2(const SpritePen& pen) {
    const Rect r = pen.Frame();
    const float radius = r.h * 0.32f;
    pen.RoundedRect(r, radius, P::Rim(P::kOrange));
    const Rect face = r.Inset(r.h * 0.07f);
    pen.RoundedRect(face, radius * 0.85f, P::kYellow);
    pen.RoundedRect({face.x + radius * 0.5f, face.y + face.h * 0.08f, face.w - radius, face.h * 0.3f}, face.h * 0.15f,
                    P::kShine);
    const float h = face.h * 0.72f;
    // The cross spans 0.3 to 0.9 of the digit's height, so it is smaller than the 2 and sits low
    // beside it. Its left edge is 14% into the face and the digit's right edge 14% from the far
    // side, which balances the pair.
    const SpritePen cross = pen.Sub({face.x + face.w * 0.14f, face.y + (face.h - h) * 0.5f + h * 0.3f, h * 0.5f, h * 0.6f});
    Glyph x;
    x.Line({0.12f, 0.12f}, {0.88f, 0.88f}, 0.3f).Line({0.88f, 0.12f}, {0.12f, 0.88f}, 0.3f);
    x.Draw(cross, P::kWhite, P::kInk, 0.11f);
    const float w = h * NumberSprites::kDigitAspect;
    NumberSprites::PaintDigit(pen.Sub({face.x + face.w * 0.86f - w, face.y + (face.h - h) * 0.5f, w, h}), 2, P::kWhite);
}

} // namespace

void NumberSprites::PaintDigit(const SpritePen& pen, int digit, Color fill) {
    DigitGlyph(digit).Draw(pen, fill, P::kInk, kRim);
}

std::vector<Sprite> NumberSprites::Make() {
    std::vector<Sprite> out;
    // Each painter copies d, since the sprite can paint after the loop variable is gone.
    for (int d = 0; d <= 9; ++d)
        out.emplace_back("digit_" + std::to_string(d),
                         [d](const SpritePen& pen) { PaintDigit(pen, d, P::kWhite); }, kDigitAspect);
    out.emplace_back("x2", PaintX2, 1.5f);
    return out;
}

} // namespace engine
