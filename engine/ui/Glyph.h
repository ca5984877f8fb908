#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace engine {

class SpritePen;

// An icon shape made of strokes, discs, boxes and filled polygons in unit frame
// coordinates. It is drawn in two passes, first every part grown by the rim width in
// the rim colour, then every part in the fill colour, so the parts merge into one
// silhouette with a single dark rim around it.
class Glyph {
public:
    Glyph& Line(Vec2 a, Vec2 b, float width);
    Glyph& Stroke(std::vector<Vec2> points, float width, bool closed = false);
    // An arc stroke; degrees clockwise from straight up.
    Glyph& Arc(Vec2 center, float radius, float startDeg, float sweepDeg, float width);
    Glyph& Disc(Vec2 center, float radius);
    Glyph& Ring(Vec2 center, float radius, float width);
    Glyph& Poly(std::vector<Vec2> points);
    Glyph& Box(const Rect& r, float radius);
    Glyph& Pie(Vec2 center, float radius, float startDeg, float sweepDeg);

    // Appends the parts of another glyph.
    Glyph& Add(const Glyph& other);
    // Turns every point-based part around a centre (degrees clockwise on screen).
    Glyph& Rotate(Vec2 center, float degrees);

    void Draw(const SpritePen& pen, Color fill, Color rim, float rimWidth) const;
    // The two passes apart, for glyphs of several colours: all rims first, then fills.
    void Rim(const SpritePen& pen, Color rim, float rimWidth) const;
    void Fill(const SpritePen& pen, Color fill) const;

    // Points of an elliptic arc (radii per axis), for strokes and polygons.
    static std::vector<Vec2> ArcPoints(Vec2 center, Vec2 radii, float startDeg, float sweepDeg, int segments = 0);
    static std::vector<Vec2> ArcPoints(Vec2 center, float radius, float startDeg, float sweepDeg) {
        return ArcPoints(center, Vec2{radius, radius}, startDeg, sweepDeg);
    }

private:
    enum class Kind { Stroke, Disc, Poly, Box, Pie };
    struct Part {
        Kind kind;
        std::vector<Vec2> points;
        float width = 0;     // stroke width, disc radius, box corner radius, pie radius
        bool closed = false;
        Rect box;
        float start = 0, sweep = 0;
    };
    void DrawPart(const SpritePen& pen, const Part& part, Color color, float grow) const;

    std::vector<Part> parts_;
};

} // namespace engine
