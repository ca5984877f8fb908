/*
 * Collects simple shapes in a list and paints them through a pen as one icon. The building calls
 * append parts, or turn those already there, and return the glyph itself so that they chain; a
 * turn therefore reaches only what was added before it. Painting leaves the list unchanged and
 * walks it in the order of adding, so later parts cover earlier ones. Both passes end in DrawPart,
 * which maps unit coordinates through the pen and widens the shape by a margin that is zero for
 * the fill.
 */
#include "engine/ui/Glyph.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/SpritePen.h"

namespace engine {

Glyph& Glyph::Line(Vec2 a, Vec2 b, float width) {
    return Stroke({a, b}, width);
}

Glyph& Glyph::Stroke(std::vector<Vec2> points, float width, bool closed) {
    parts_.push_back({Kind::Stroke, std::move(points), width, closed, {}, 0, 0});
    return *this;
}

// A sweep of a full turn or more becomes a closed stroke, which joins the last point to the first
// and gets no end caps.
Glyph& Glyph::Arc(Vec2 center, float radius, float startDeg, float sweepDeg, float width) {
    return Stroke(ArcPoints(center, radius, startDeg, sweepDeg), width, std::fabs(sweepDeg) >= 360.0f);
}

Glyph& Glyph::Disc(Vec2 center, float radius) {
    parts_.push_back({Kind::Disc, {center}, radius, false, {}, 0, 0});
    return *this;
}

Glyph& Glyph::Ring(Vec2 center, float radius, float width) {
    return Arc(center, radius, 0.0f, 360.0f, width);
}

Glyph& Glyph::Poly(std::vector<Vec2> points) {
    parts_.push_back({Kind::Poly, std::move(points), 0, true, {}, 0, 0});
    return *this;
}

Glyph& Glyph::Box(const Rect& r, float radius) {
    parts_.push_back({Kind::Box, {}, radius, false, r, 0, 0});
    return *this;
}

Glyph& Glyph::Pie(Vec2 center, float radius, float startDeg, float sweepDeg) {
    parts_.push_back({Kind::Pie, {center}, radius, false, {}, startDeg, sweepDeg});
    return *this;
}

Glyph& Glyph::Add(const Glyph& other) {
    parts_.insert(parts_.end(), other.parts_.begin(), other.parts_.end());
    return *this;
}

// A Box keeps its corner in its own rect and has no points, so it stays where it is.
Glyph& Glyph::Rotate(Vec2 center, float degrees) {
    // Screen-clockwise in a y-down frame is the counter-clockwise of the maths.
    for (Part& part : parts_)
        for (Vec2& p : part.points) p = center + (p - center).Rotated(degrees);
    return *this;
}

// Were each part rimmed and filled in turn, the rim of a later part would cut across the fill of
// an earlier one.
void Glyph::Draw(const SpritePen& pen, Color fill, Color rim, float rimWidth) const {
    Rim(pen, rim, rimWidth);
    Fill(pen, fill);
}

void Glyph::Rim(const SpritePen& pen, Color rim, float rimWidth) const {
    for (const Part& part : parts_) DrawPart(pen, part, rim, rimWidth);
}

void Glyph::Fill(const SpritePen& pen, Color fill) const {
    for (const Part& part : parts_) DrawPart(pen, part, fill, 0.0f);
}

std::vector<Vec2> Glyph::ArcPoints(Vec2 center, Vec2 radii, float startDeg, float sweepDeg, int segments) {
    const float sweep = std::clamp(sweepDeg, -360.0f, 360.0f);
    const bool full = std::fabs(sweep) >= 360.0f;
    // Without a given count there is one segment per 10 degrees, at least 6: a sweep of 180 gives
    // 18 segments and 19 points.
    if (segments <= 0) segments = std::max(6, int(std::ceil(std::fabs(sweep) / 10.0f)));
    std::vector<Vec2> points;
    // A full turn leaves out the end point, which would repeat the first; the caller closes the
    // shape instead.
    const int count = full ? segments : segments + 1;
    points.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const Vec2 unit = SpritePen::OnCircle({0.0f, 0.0f}, 1.0f, startDeg + sweep * float(i) / float(segments));
        points.push_back({center.x + unit.x * radii.x, center.y + unit.y * radii.y});
    }
    return points;
}

void Glyph::DrawPart(const SpritePen& pen, const Part& part, Color color, float grow) const {
    const float g = pen.S(grow);
    switch (part.kind) {
    case Kind::Stroke: {
        std::vector<Vec2> mapped;
        mapped.reserve(part.points.size());
        for (const Vec2& p : part.points) mapped.push_back(pen.P(p));
        // The width spans both sides of the line, so the margin counts twice here but once on a
        // radius.
        const float w = pen.S(part.width) + 2.0f * g;
        if (mapped.size() == 2 && !part.closed) {
            pen.Line(mapped[0], mapped[1], w, color);
        } else {
            pen.Polyline(mapped, w, color, part.closed);
            // Discs of half the width round off the open ends; this needs at least one point.
            if (!part.closed) {
                pen.Circle(mapped.front(), w * 0.5f, color);
                pen.Circle(mapped.back(), w * 0.5f, color);
            }
        }
        break;
    }
    case Kind::Disc:
        pen.Circle(pen.P(part.points[0]), pen.S(part.width) + g, color);
        break;
    case Kind::Poly: {
        std::vector<Vec2> mapped;
        mapped.reserve(part.points.size());
        for (const Vec2& p : part.points) mapped.push_back(pen.P(p));
        // The outline is centred on the edge, so half of its width, g, shows outside and the
        // polygon covers the rest.
        if (g > 0) pen.Polyline(mapped, 2.0f * g, color, true);
        pen.Polygon(mapped, color);
        break;
    }
    case Kind::Box: {
        const Vec2 tl = pen.P(part.box.x, part.box.y);
        const Vec2 br = pen.P(part.box.x + part.box.w, part.box.y + part.box.h);
        const Rect r{tl.x - g, tl.y - g, br.x - tl.x + 2 * g, br.y - tl.y + 2 * g};
        // The corner radius grows with the box, which keeps the rim equally thick around the
        // corners.
        pen.RoundedRect(r, pen.S(part.width) + g, color);
        break;
    }
    case Kind::Pie: {
        const Vec2 c = pen.P(part.points[0]);
        const float r = pen.S(part.width);
        if (g > 0) {
            // The rim of a slice: the arc grown outward and the two edges stroked.
            pen.Pie(c, r + g, part.start, part.sweep, color);
            const Vec2 edges[3] = {SpritePen::OnCircle(c, r, part.start), c,
                                   SpritePen::OnCircle(c, r, part.start + part.sweep)};
            pen.Polyline(edges, 2.0f * g, color, false);
        } else {
            pen.Pie(c, r, part.start, part.sweep, color);
        }
        break;
    }
    }
}

} // namespace engine
