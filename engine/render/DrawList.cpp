#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Circle segment counts are the even numbers from 8 to 48. Half circles need an even count to end
// on a table point.
constexpr int kMinSegments = 8;
constexpr int kMaxSegments = 48;
// Largest distance in pixels between a true circle and its polygon.
constexpr float kCircleTolerance = 0.3f;

using Vertex = DrawList::Vertex;
using Index = std::uint32_t;

// Unit circle points for every segment count a circle may get, so shapes never call
// sin/cos per vertex.
const std::vector<Vec2>& UnitCircle(int segments) {
    // Built once, on first use, and indexed directly by segment count. Slots for odd counts and
    // counts below the minimum stay empty, so callers must pass a count from CircleSegments() or
    // one kept to the same steps and range.
    static const auto tables = [] {
        std::array<std::vector<Vec2>, kMaxSegments + 1> t;
        for (int n = kMinSegments; n <= kMaxSegments; n += 2) {
            t[std::size_t(n)].reserve(std::size_t(n) + 1);
            // Runs to n inclusive, repeating the first point at the end, so a table holds n + 1
            // points; HalfArc() and Segment() get the segment count back as size() - 1.
            for (int k = 0; k <= n; ++k) {
                const float a = 2.0f * kPi * float(k) / float(n);
                t[std::size_t(n)].push_back({std::cos(a), std::sin(a)});
            }
        }
        return t;
    }();
    return tables[std::size_t(segments)];
}

// Positive when b is turned from a in the direction from +x to +y, which looks clockwise on a
// canvas whose y grows down.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Has to be read before a shape appends its vertices, as the shape's indices count from it.
Index NextIndex(const std::vector<Vertex>& v) { return Index(v.size()); }

void Tri(std::vector<Index>& out, Index a, Index b, Index c) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

// The corners must come in order around the outline, since the quad is split along the diagonal
// from a to c.
void Quad(std::vector<Index>& out, Index a, Index b, Index c, Index d) {
    Tri(out, a, b, c);
    Tri(out, a, c, d);
}

// Triangles (first, first + k, first + k + 1) over count perimeter vertices: convex
// shapes are fans from their first perimeter vertex, so a renderer can recognise one
// and fill it as a whole polygon.
void Fan(std::vector<Index>& idx, Index first, Index count) {
    // Index is unsigned, so with fewer than three vertices count - 2 could wrap round to a huge
    // size.
    if (count < 3) return;
    const std::size_t at = idx.size();
    // Five vertices, for example, make three triangles and so nine indices.
    idx.resize(at + 3 * std::size_t(count - 2));
    Index* out = idx.data() + at;
    for (Index k = 1; k + 1 < count; ++k, out += 3) {
        out[0] = first;
        out[1] = first + k;
        out[2] = first + k + 1;
    }
}

// The inner points of a half circle around centre from centre + u through centre + w
// to centre - u; u and w are perpendicular and radius long.
Vertex* HalfArc(Vertex* out, const std::vector<Vec2>& unit, Vec2 centre, Vec2 u, Vec2 w, Color c) {
    // With 8 segments half is 4, and the loop writes the three points at 45, 90 and 135 degrees.
    // The caller writes the two end points itself.
    const std::size_t half = (unit.size() - 1) / 2;
    for (std::size_t k = 1; k < half; ++k) {
        const Vec2 cs = unit[k];
        *out++ = {centre + u * cs.x + w * cs.y, c};
    }
    return out;
}

// Room for count more vertices; strokes write them in place, which is cheaper than
// a push_back each.
Vertex* Grow(std::vector<Vertex>& verts, std::size_t count) {
    // The returned pointer holds only until the vector grows again, because a resize may move the
    // storage.
    const std::size_t at = verts.size();
    verts.resize(at + count);
    return verts.data() + at;
}

void Disc(std::vector<Vertex>& verts, std::vector<Index>& idx, Vec2 centre, float radius, Color c) {
    const int segments = DrawList::CircleSegments(radius);
    const auto& unit = UnitCircle(segments);
    const Index first = NextIndex(verts);
    Vertex* out = Grow(verts, std::size_t(segments));
    // Stops before the table's repeated closing point, which would add a triangle without area to
    // the fan.
    for (int k = 0; k < segments; ++k) out[k] = {centre + unit[std::size_t(k)] * radius, c};
    Fan(idx, first, Index(segments));
}

// A stroke between two canvas points with half width hw, optionally capped round at
// either end: one convex outline. A zero-length capped stroke is a dot.
void Segment(std::vector<Vertex>& verts, std::vector<Index>& idx, Vec2 a, Vec2 b, float hw, Color c,
             bool capA, bool capB) {
    // The points are already in canvas pixels. A stroke this short has no usable direction, so it
    // becomes a dot, or nothing when neither end is capped.
    const Vec2 d = b - a;
    const float len = d.Length();
    if (len < 1e-4f) {
        if (capA || capB) Disc(verts, idx, a, hw, c);
        return;
    }
    const Vec2 dir = d / len;
    // The stroke's direction turned a quarter circle and scaled to the half width; adding and
    // subtracting it gives the two long sides.
    const Vec2 n{-dir.y * hw, dir.x * hw};
    const auto& unit = UnitCircle(DrawList::CircleSegments(hw));
    // Must equal the number of points HalfArc() writes, or the writes below would run past the
    // room made for them. With 8 segments it is 3, so a stroke capped at both ends has 4 + 3 + 3 =
    // 10 vertices.
    const std::size_t perCap = (unit.size() - 1) / 2 - 1;
    const Index first = NextIndex(verts);
    const std::size_t count = 4 + (capA ? perCap : 0) + (capB ? perCap : 0);
    Vertex* out = Grow(verts, count);
    *out++ = {a + n, c};
    // The outline goes once round: one side of a, the cap bulging backwards, the other side of a,
    // then b in the same way. Fan() needs this order for a convex shape.
    if (capA) out = HalfArc(out, unit, a, n, dir * -hw, c);
    *out++ = {a - n, c};
    *out++ = {b - n, c};
    if (capB) out = HalfArc(out, unit, b, -n, dir * hw, c);
    *out++ = {b + n, c};
    Fan(idx, first, Index(count));
}

// The round joint at p between the strokes coming from prev and going to next: a
// wedge on the outer side of the turn, as many segments as the turn needs.
void Join(std::vector<Vertex>& verts, std::vector<Index>& idx, Vec2 prev, Vec2 p, Vec2 next, float hw, Color c) {
    const Vec2 in = (p - prev).Normalized(), out = (next - p).Normalized();
    const float turn = Cross(in, out);
    // The absolute value keeps the angle between 0 and pi; the side and direction of the turn come
    // from the sign of turn below.
    const float angle = std::atan2(std::fabs(turn), in.Dot(out));
    if (hw * angle < 0.25f) return; // the gap would not cover a pixel
    // The small subtraction stops rounding noise from adding a step: a quarter turn at 24 segments
    // is 6 steps, even if the product comes out slightly above 6.
    const int steps = std::max(1, int(std::ceil(float(DrawList::CircleSegments(hw)) * angle / (2.0f * kPi) - 1e-3f)));
    // The outer side is away from the turn; the arc turns the same way as the path.
    const float side = turn > 0.0f ? -1.0f : 1.0f;
    const Vec2 start = Vec2{-in.y, in.x} * (hw * side);
    const float step = (turn > 0.0f ? angle : -angle) / float(steps);
    // One sine and cosine serve the whole joint, as each arc point is the previous one rotated by
    // the same step.
    const float cs = std::cos(step), sn = std::sin(step);
    const Index first = NextIndex(verts);
    // Room for the joint's centre, the steps points of the arc and the closing corner.
    Vertex* o = Grow(verts, std::size_t(steps) + 2);
    o[0] = {p, c};
    Vec2 r = start;
    for (int k = 0; k < steps; ++k) {
        o[k + 1] = {p + r, c};
        r = {r.x * cs - r.y * sn, r.x * sn + r.y * cs};
    }
    // Ends exactly on the next stroke's corner.
    o[steps + 1] = {p + Vec2{-out.y, out.x} * (hw * side), c};
    Fan(idx, first, Index(steps + 2));
}

// The three cross products tell on which side of each edge p lies. Mixed signs mean outside; a
// zero counts for neither side, so points on an edge are inside, and either winding of the
// triangle works.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
    const bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool hasPos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(hasNeg && hasPos);
}

bool IsEar(std::span<const Vec2> p, const std::vector<Index>& ring, std::size_t i, float winding) {
    const std::size_t m = ring.size();
    const Index ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
    const Vec2 a = p[ia], b = p[ib], c = p[ic];
    // Multiplying by the winding makes convex corners positive for both directions of the outline.
    // Reflex corners and straight ones, which would give a triangle without area, are no ears.
    if (Cross(b - a, c - b) * winding <= 0.0f) return false;
    for (std::size_t j = 0; j < m; ++j) {
        const Index k = ring[j];
        if (k == ia || k == ib || k == ic) continue;
        const Vec2 q = p[k];
        // Compares positions as well as indices: an outline may visit the same point twice, and
        // such a twin of a corner must not block the ear.
        if (q == a || q == b || q == c) continue;
        if (InTriangle(q, a, b, c)) return false;
    }
    return true;
}

// Ear clipping of a simple polygon of either winding into n - 2 triangles of local
// indices. A polygon with no ear left (self-intersecting input) finishes as a fan.
void EarClip(std::span<const Vec2> p, std::vector<Index>& out) {
    float area = 0.0f;
    // Sums twice the signed area, of which only the sign is used. The square (0,0), (1,0), (1,1),
    // (0,1) gives 2, a positive winding. The start index size() - 1 needs a polygon that is not
    // empty, which Polygon() makes sure of.
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) area += Cross(p[j], p[i]);
    const float winding = area >= 0.0f ? 1.0f : -1.0f;
    // The indices of the vertices not yet cut off, in outline order. Clipping shortens this ring
    // and leaves the points themselves alone.
    std::vector<Index> ring(p.size());
    std::iota(ring.begin(), ring.end(), Index(0));
    while (ring.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            if (!IsEar(p, ring, i, winding)) continue;
            const std::size_t m = ring.size();
            Tri(out, ring[(i + m - 1) % m], ring[i], ring[(i + 1) % m]);
            ring.erase(ring.begin() + std::ptrdiff_t(i));
            clipped = true;
            // The search starts again from the front, since removing a vertex changes the corners
            // of both its neighbours and shifts the later positions.
            break;
        }
        if (!clipped) break;
    }
    // Normally three vertices are left and this writes the last triangle: a pentagon is two ears
    // and this one. The same loop writes the fallback fan.
    for (std::size_t k = 1; k + 1 < ring.size(); ++k) Tri(out, ring[0], ring[k], ring[k + 1]);
}

// Rounds up to whole quarters: 10 segments become 3 per quarter, 12 round the circle. The result
// lies between 2 and 12, so four times it is a count the unit circle table has.
int QuarterSegments(float screenRadius) { return std::max(2, (DrawList::CircleSegments(screenRadius) + 3) / 4); }

// The corners of a rounded rectangle: the centre of each corner arc and the two
// directions its quarter arc runs between, clockwise on screen from the top left.
// Every quarter arc has q segments and the 4q-segment unit circle gives its points.
struct Corners {
    std::array<Vec2, 4> centre;
    // The unit circle's point (1, 0) picks from and (0, 1) picks to. Each to equals the next
    // corner's from, so consecutive arcs are joined by the straight sides of the rectangle.
    static constexpr std::array<Vec2, 4> from{Vec2{-1, 0}, Vec2{0, -1}, Vec2{1, 0}, Vec2{0, 1}};
    static constexpr std::array<Vec2, 4> to{Vec2{0, -1}, Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}};
};

Corners CornersOf(const Rect& r, float radius) {
    // The arc centres are inset by the radius. At a radius of half the height the upper and lower
    // centres meet and the ends become half circles.
    const float x0 = r.x + radius, x1 = r.x + r.w - radius;
    const float y0 = r.y + radius, y1 = r.y + r.h - radius;
    return {{Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}}};
}

// A 100 by 20 rectangle with radius 30 gets 10. The size must not be negative, or the clamp's
// bounds would be reversed; callers turn away empty rectangles first.
float ClampRadius(const Rect& r, float radius) { return std::clamp(radius, 0.0f, 0.5f * std::min(r.w, r.h)); }

} // namespace

int DrawList::CircleSegments(float screenRadius) {
    // n segments keep within the tolerance up to radius tol / (1 - cos(pi / n)); the
    // limits are worked out once, since every stroke cap asks.
    static const auto limits = [] {
        // One entry for each even count, 21 in all. The first is about 3.9 pixels for 8 segments
        // and the second about 6.1 for 10, so a radius of 5 gets 10 segments.
        std::array<float, (kMaxSegments - kMinSegments) / 2 + 1> r{};
        for (std::size_t k = 0; k < r.size(); ++k)
            r[k] = kCircleTolerance / (1.0f - std::cos(kPi / float(kMinSegments + 2 * int(k))));
        return r;
    }();
    // Takes the first count whose limit is not exceeded; radii beyond the last limit stay at the
    // maximum. Written as a negation, the test sends a NaN radius to the smallest count.
    for (std::size_t k = 0; k < limits.size(); ++k)
        if (!(screenRadius > limits[k])) return kMinSegments + 2 * int(k);
    return kMaxSegments;
}

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    boundedVertices_ = 0;
    clipStack_.clear();
    transform_ = Affine{};
    layer_ = 0;
    order_ = 0;
    alpha_ = 1.0f;
    backgroundLevels_.clear();
}

void DrawList::AddBackgroundLevel(int belowLayer, std::uint64_t key) {
    // Levels are kept strictly rising by layer, and a call that would break this is ignored: after
    // 5, another 5 or a 3 is dropped and a 6 is added. A key of 0 records nothing.
    if (key == 0 || (!backgroundLevels_.empty() && backgroundLevels_.back().belowLayer >= belowLayer)) return;
    backgroundLevels_.push_back({belowLayer, key});
}

void DrawList::SetSort(int layer, int order) {
    layer_ = layer;
    order_ = order;
}

DrawList::Command& DrawList::NewCommand(Kind kind) {
    Command& c = commands_.emplace_back();
    c.kind = kind;
    c.layer = layer_;
    c.order = order_;
    // Equals the command's position in commands_ and breaks ties in SortedCommands(), so shapes
    // with the same layer and order draw in the order they were added.
    c.sequence = std::uint32_t(commands_.size() - 1);
    return c;
}

void DrawList::CloseTriangles(std::size_t firstIndex, bool convexFans) {
    const auto count = std::uint32_t(indices_.size() - firstIndex);
    // Every shape writes its own vertices just before its indices, so the ones since
    // the last shape are exactly those these indices use (or a few more).
    const std::size_t firstVertex = std::exchange(boundedVertices_, vertices_.size());
    if (count == 0) return;
    if (!commands_.empty()) {
        Command& last = commands_.back();
        // Shapes made here and shapes taken on trust go in separate commands, so one
        // of the latter does not leave a whole figure to be checked.
        if (last.kind == Kind::Triangles && last.layer == layer_ && last.order == order_ &&
            last.firstIndex + last.indexCount == firstIndex && last.convexFans == convexFans) {
            last.indexCount += count;
            last.vertexEnd = std::uint32_t(vertices_.size());
            Bound(last, firstVertex);
            return;
        }
    }
    Command& c = NewCommand(Kind::Triangles);
    c.firstIndex = std::uint32_t(firstIndex);
    c.indexCount = count;
    c.convexFans = convexFans;
    c.firstVertex = std::uint32_t(firstVertex);
    c.vertexEnd = std::uint32_t(vertices_.size());
    Bound(c, firstVertex);
}

void DrawList::Bound(Command& command, std::size_t firstVertex) const {
    float x0 = command.x0, y0 = command.y0, x1 = command.x1, y1 = command.y1;
    for (std::size_t k = firstVertex; k < vertices_.size(); ++k) {
        // A corner that is not a number never wins a comparison (and its triangle
        // draws nothing); an infinite one is clamped by whoever uses the box.
        const Vec2 p = vertices_[k].pos;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    command.x0 = x0;
    command.y0 = y0;
    command.x1 = x1;
    command.y1 = y1;
}

void DrawList::AppendTriangles(std::uint32_t baseVertex, std::span<const std::uint32_t> localIndices) {
    const std::size_t first = indices_.size();
    // Local indices count from the shape's own first vertex; the base moves them to its place in
    // the shared list.
    for (const std::uint32_t i : localIndices) indices_.push_back(baseVertex + i);
    // Triangles from outside (or from ear clipping) may happen to run like a fan.
    CloseTriangles(first, false);
}

void DrawList::Triangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    // Leftover indices that do not fill a triangle are ignored: of 8 indices 6 are used.
    const std::size_t whole = indices.size() - indices.size() % 3;
    const auto used = indices.first(whole);
    // One index out of range rejects the whole call, before anything has been appended, so the
    // list never holds half a shape from here.
    if (std::any_of(used.begin(), used.end(), [&](std::uint32_t i) { return i >= vertices.size(); })) return;
    const auto base = std::uint32_t(vertices_.size());
    for (const Vertex& v : vertices) vertices_.push_back({transform_.Apply(v.pos), Tint(v.color)});
    AppendTriangles(base, used);
}

void DrawList::ConvexPolygon(std::span<const Vec2> points, Color color) {
    const Color c = Tint(color);
    if (points.size() < 3 || c.a <= 0.0f) return;
    const std::size_t first = indices_.size();
    const Index base = NextIndex(vertices_);
    for (const Vec2 p : points) vertices_.push_back({transform_.Apply(p), c});
    Fan(indices_, base, Index(points.size()));
    // Taken on trust from the caller, so left for the renderer to check.
    CloseTriangles(first, false);
}

void DrawList::Polygon(std::span<const Vec2> points, Color color) {
    const Color c = Tint(color);
    if (points.size() < 3 || c.a <= 0.0f) return;
    std::vector<Index> local;
    local.reserve((points.size() - 2) * 3);
    // The ears are found on the points as given, before the transform. Only indices come out, and
    // straight lines stay straight under the transform, so they fit the transformed points too.
    EarClip(points, local);
    const auto base = std::uint32_t(vertices_.size());
    for (const Vec2 p : points) vertices_.push_back({transform_.Apply(p), c});
    AppendTriangles(base, local);
}

void DrawList::Line(Vec2 a, Vec2 b, float width, Color color, bool roundCaps) {
    const Color c = Tint(color);
    // Written as a negation so that a NaN width is refused along with zero and negative ones.
    if (!(width > 0.0f) || c.a <= 0.0f) return;
    const std::size_t first = indices_.size();
    // The ends are transformed first and the stroke is built around them in pixels, so its
    // thickness stays even whatever the transform does to directions.
    Segment(vertices_, indices_, transform_.Apply(a), transform_.Apply(b), 0.5f * width * transform_.Scale(), c,
            roundCaps, roundCaps);
    CloseTriangles(first);
}

void DrawList::Polyline(std::span<const Vec2> points, float width, Color color, bool closed) {
    const Color c = Tint(color);
    if (points.empty() || !(width > 0.0f) || c.a <= 0.0f) return;
    const std::size_t first = indices_.size();
    const float hw = 0.5f * width * transform_.Scale();
    // Canvas points without repeats, which would have no direction.
    scratch_.clear();
    for (const Vec2 p : points) {
        const Vec2 q = transform_.Apply(p);
        if (scratch_.empty() || (q - scratch_.back()).Length() > 1e-4f) scratch_.push_back(q);
    }
    // A closed outline that repeats its first point at the end drops the repeat, as the closing
    // stroke would otherwise have no length.
    if (closed && scratch_.size() > 1 && (scratch_.front() - scratch_.back()).Length() <= 1e-4f) scratch_.pop_back();
    // At least 1 here: the input is not empty and the first point is always kept, so n - 1 below
    // cannot wrap.
    const std::size_t n = scratch_.size();
    if (n == 1) {
        Disc(vertices_, indices_, scratch_[0], hw, c);
        CloseTriangles(first);
        return;
    }
    // Closing two points would draw the same stroke twice, which shows with a translucent colour.
    closed = closed && n > 2;
    // Four points give four strokes and four joints when closed, but three strokes and two joints
    // when open, with round caps at the two free ends.
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i)
        Segment(vertices_, indices_, scratch_[i], scratch_[(i + 1) % n], hw, c, !closed && i == 0,
                !closed && i + 1 == segments);
    for (std::size_t j = closed ? 0 : 1; j < (closed ? n : n - 1); ++j)
        Join(vertices_, indices_, scratch_[(j + n - 1) % n], scratch_[j], scratch_[(j + 1) % n], hw, c);
    CloseTriangles(first);
}

void DrawList::Circle(Vec2 center, float radius, Color color) {
    const Color c = Tint(color);
    if (!(radius > 0.0f) || c.a <= 0.0f) return;
    const std::size_t first = indices_.size();
    // Only the centre goes through the full transform; the radius takes the single scale factor,
    // so a circle stays round.
    Disc(vertices_, indices_, transform_.Apply(center), radius * transform_.Scale(), c);
    CloseTriangles(first);
}

void DrawList::Ring(Vec2 center, float radius, float width, Color color) {
    const Color c = Tint(color);
    if (!(width > 0.0f) || !(radius > 0.0f) || c.a <= 0.0f) return;
    const float scale = transform_.Scale();
    // The width is centred on the radius: radius 10 and width 4 cover 8 to 12 at scale 1.
    const float outer = (radius + 0.5f * width) * scale;
    const float inner = (radius - 0.5f * width) * scale;
    const Vec2 mid = transform_.Apply(center);
    const std::size_t first = indices_.size();
    // A stroke wide enough to reach the centre leaves no hole, so it is filled as a disc instead
    // of drawn with a negative inner radius.
    if (inner <= 0.0f) {
        Disc(vertices_, indices_, mid, outer, c);
        CloseTriangles(first);
        return;
    }
    const int segments = CircleSegments(outer);
    const auto& unit = UnitCircle(segments);
    const Index base = NextIndex(vertices_);
    // Outer and inner points alternate, so an even offset from base is on the outer edge and the
    // next odd one is its partner inside.
    for (int k = 0; k < segments; ++k) {
        const Vec2 u = unit[std::size_t(k)];
        vertices_.push_back({mid + u * outer, c});
        vertices_.push_back({mid + u * inner, c});
    }
    for (int k = 0; k < segments; ++k) {
        // The remainder joins the last segment back to the first pair.
        const Index o0 = base + Index(2 * k), o1 = base + Index(2 * ((k + 1) % segments));
        Quad(indices_, o0, o1, o1 + 1, o0 + 1);
    }
    CloseTriangles(first);
}

void DrawList::ConcentricBands(Vec2 center, std::span<const float> radii, std::span<const Color> colors,
                               int segments) {
    const std::size_t n = std::min(radii.size(), colors.size());
    // Radii are expected from the largest inwards, and the first sets the segment count.
    if (n == 0 || !(radii[0] > 0.0f)) return;
    const float scale = transform_.Scale();
    const Vec2 mid = transform_.Apply(center);
    // One segment count for all the bands, so each edge is the same points for the
    // band outside it and the band inside it.
    segments = segments > 0 ? std::clamp(segments + segments % 2, kMinSegments, kMaxSegments)
                            : CircleSegments(radii[0] * scale);
    const auto& unit = UnitCircle(segments);
    const auto edge = [&](std::size_t b, int k, Color c) {
        return Vertex{mid + unit[std::size_t(k)] * (radii[b] * scale), c};
    };
    const std::size_t first = indices_.size();
    for (std::size_t b = 0; b < n; ++b) {
        const Color c = Tint(colors[b]);
        // The last band is the one with no positive radius after it; it is filled to the centre.
        // Radii 30, 20, 10 give two rings and a disc of radius 10.
        const bool last = b + 1 == n || !(radii[b + 1] > 0.0f);
        if (c.a > 0.0f && last) {
            const Index base = NextIndex(vertices_);
            for (int k = 0; k < segments; ++k) vertices_.push_back(edge(b, k, c));
            Fan(indices_, base, Index(segments));
        } else if (c.a > 0.0f) {
            const Index base = NextIndex(vertices_);
            for (int k = 0; k < segments; ++k) {
                vertices_.push_back(edge(b, k, c));
                vertices_.push_back(edge(b + 1, k, c));
            }
            for (int k = 0; k < segments; ++k) {
                const Index o0 = base + Index(2 * k), o1 = base + Index(2 * ((k + 1) % segments));
                Quad(indices_, o0, o1, o1 + 1, o0 + 1);
            }
        }
        if (last) break;
    }
    CloseTriangles(first);
}

void DrawList::Sector(Vec2 center, float radius, float startDeg, float sweepDeg, Color color) {
    const Color c = Tint(color);
    if (!(radius > 0.0f) || sweepDeg == 0.0f || c.a <= 0.0f) return;
    // A sweep beyond a full turn would cover itself and show twice with a translucent colour.
    sweepDeg = std::clamp(sweepDeg, -360.0f, 360.0f);
    const float screenRadius = radius * transform_.Scale();
    // Takes the sector's share of a full circle's segments, rounded up: 90 degrees at 24 segments
    // is 6 steps.
    const int steps = std::max(1, int(std::ceil(float(CircleSegments(screenRadius)) * std::fabs(sweepDeg) / 360.0f)));
    const std::size_t first = indices_.size();
    const Index mid = NextIndex(vertices_);
    const Vec2 centre = transform_.Apply(center);
    vertices_.push_back({centre, c});
    for (int k = 0; k <= steps; ++k) {
        const float a = (startDeg + sweepDeg * float(k) / float(steps)) * kPi / 180.0f;
        // The direction goes through the transform, so rotation and mirroring turn the sector, and
        // is then normalised so that the length comes from screenRadius alone.
        const Vec2 dir = transform_.ApplyVector({std::cos(a), std::sin(a)}).Normalized();
        vertices_.push_back({centre + dir * screenRadius, c});
    }
    for (int k = 0; k < steps; ++k) Tri(indices_, mid, mid + 1 + Index(k), mid + 2 + Index(k));
    // Past half a turn the corner at the centre points inwards and the outline is no longer
    // convex, so it may not be marked as a convex fan.
    CloseTriangles(first, std::fabs(sweepDeg) <= 180.0f);
}

void DrawList::FillRect(const Rect& r, Color color) { GradientRect(r, color, color); }

void DrawList::GradientRect(const Rect& r, Color top, Color bottom) {
    const Color ct = Tint(top), cb = Tint(bottom);
    // Drawn as long as one of the two colours is visible, so a fade to nothing still shows.
    if (!(r.w > 0.0f) || !(r.h > 0.0f) || (ct.a <= 0.0f && cb.a <= 0.0f)) return;
    const std::size_t first = indices_.size();
    const Index base = NextIndex(vertices_);
    vertices_.push_back({transform_.Apply({r.x, r.y}), ct});
    vertices_.push_back({transform_.Apply({r.x + r.w, r.y}), ct});
    vertices_.push_back({transform_.Apply({r.x + r.w, r.y + r.h}), cb});
    vertices_.push_back({transform_.Apply({r.x, r.y + r.h}), cb});
    Quad(indices_, base, base + 1, base + 2, base + 3);
    CloseTriangles(first);
}

void DrawList::RoundedRect(const Rect& r, float radius, Color color) {
    const Color c = Tint(color);
    if (!(r.w > 0.0f) || !(r.h > 0.0f) || c.a <= 0.0f) return;
    const float rad = ClampRadius(r, radius);
    if (rad * transform_.Scale() < 0.5f) {
        // Passes the colour as given, not c: FillRect() tints it again, and a tinted colour would
        // be tinted twice.
        FillRect(r, color);
        return;
    }
    // The outline, corner arc after corner arc, filled as one fan.
    const Corners corners = CornersOf(r, rad);
    const int q = QuarterSegments(rad * transform_.Scale());
    const auto& unit = UnitCircle(4 * q);
    const std::size_t first = indices_.size();
    const Index base = NextIndex(vertices_);
    for (int k = 0; k < 4; ++k) {
        const Vec2 from = Corners::from[std::size_t(k)], to = Corners::to[std::size_t(k)];
        // Includes both ends of the arc, so each corner adds q + 1 points, 12 in all for q = 2.
        for (int j = 0; j <= q; ++j) {
            const Vec2 cs = unit[std::size_t(j)];
            vertices_.push_back({transform_.Apply(corners.centre[std::size_t(k)] + (from * cs.x + to * cs.y) * rad), c});
        }
    }
    Fan(indices_, base, Index(4 * (q + 1)));
    CloseTriangles(first);
}

void DrawList::RoundedRectOutline(const Rect& r, float radius, float width, Color color) {
    const Color c = Tint(color);
    if (!(r.w > 0.0f) || !(r.h > 0.0f) || !(width > 0.0f) || c.a <= 0.0f) return;
    const float rad = ClampRadius(r, radius);
    // The stroke straddles the rectangle's edge. If it is wider than the corner allows, the inner
    // radius stops at 0 and the inner arc shrinks to the corner's centre: radius 2 and width 6
    // give 5 and 0.
    const float outer = rad + 0.5f * width, inner = std::max(0.0f, rad - 0.5f * width);
    const Corners corners = CornersOf(r, rad);
    const int q = QuarterSegments(outer * transform_.Scale());
    const auto& unit = UnitCircle(4 * q);
    const std::size_t first = indices_.size();
    const Index base = NextIndex(vertices_);
    for (int k = 0; k < 4; ++k) {
        const Vec2 from = Corners::from[std::size_t(k)], to = Corners::to[std::size_t(k)];
        for (int j = 0; j <= q; ++j) {
            const Vec2 cs = unit[std::size_t(j)];
            const Vec2 dir = from * cs.x + to * cs.y;
            const Vec2 centre = corners.centre[std::size_t(k)];
            vertices_.push_back({transform_.Apply(centre + dir * outer), c});
            vertices_.push_back({transform_.Apply(centre + dir * inner), c});
        }
    }
    // Outer and inner points were added in pairs, as in Ring(); the remainder below closes the
    // last pair onto the first.
    const Index pairs = Index(4 * (q + 1));
    for (Index k = 0; k < pairs; ++k) {
        const Index o0 = base + 2 * k, o1 = base + 2 * ((k + 1) % pairs);
        Quad(indices_, o0, o1, o1 + 1, o0 + 1);
    }
    CloseTriangles(first);
}

void DrawList::Text(const std::string& text, const Rect& box, const TextStyle& style) {
    TextStyle tinted = style;
    tinted.color = Tint(style.color);
    tinted.outline = Tint(style.outline);
    if (text.empty() || (tinted.color.a <= 0.0f && tinted.outline.a <= 0.0f)) return;
    Command& c = NewCommand(Kind::Text);
    c.text = text;
    // Only the translation of the transform is applied; the box keeps the size it was given.
    c.box = {box.x + transform_.tx, box.y + transform_.ty, box.w, box.h};
    c.style = tinted;
}

void DrawList::PushClip(const Rect& r) {
    // Opposite corners may swap sides under a mirroring transform, hence the minimum and the
    // absolute difference below.
    const Vec2 a = transform_.Apply({r.x, r.y}), b = transform_.Apply({r.x + r.w, r.y + r.h});
    Rect clip{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    if (!clipStack_.empty()) {
        const Rect& outer = clipStack_.back();
        const float x0 = std::max(clip.x, outer.x), y0 = std::max(clip.y, outer.y);
        const float x1 = std::min(clip.x + clip.w, outer.x + outer.w);
        const float y1 = std::min(clip.y + clip.h, outer.y + outer.h);
        // A nested clip can only shrink: 50 to 150 inside 0 to 100 leaves 50 to 100.
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // An empty rectangle would read as "no clipping", so an empty clip becomes one
    // pixel off the canvas: everything inside it is hidden.
    if (clip.w <= 0.0f || clip.h <= 0.0f) clip = {-4.0f, -4.0f, 1.0f, 1.0f};
    // The stack holds clips already cut by those around them, so PopClip() can restore the outer
    // one by reading the back.
    clipStack_.push_back(clip);
    NewCommand(Kind::Clip).box = clip;
}

void DrawList::PopClip() {
    if (clipStack_.empty()) return;
    clipStack_.pop_back();
    // With no clip left, the empty rectangle tells the renderer to stop clipping.
    NewCommand(Kind::Clip).box = clipStack_.empty() ? Rect{} : clipStack_.back();
}

void DrawList::SortedCommands(std::vector<std::uint32_t>& out) const {
    out.resize(commands_.size());
    std::iota(out.begin(), out.end(), std::uint32_t(0));
    const auto before = [this](std::uint32_t x, std::uint32_t y) {
        const Command& a = commands_[x];
        const Command& b = commands_[y];
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // Sequences are unique, so no two commands compare equal and std::sort, which is not
        // stable, still gives one definite order.
        return a.sequence < b.sequence;
    };
    // Commands often arrive in order already; the linear check then saves the sort.
    if (!std::is_sorted(out.begin(), out.end(), before)) std::sort(out.begin(), out.end(), before);
}

std::vector<std::uint32_t> DrawList::SortedCommands() const {
    std::vector<std::uint32_t> out;
    SortedCommands(out);
    return out;
}

} // namespace engine
