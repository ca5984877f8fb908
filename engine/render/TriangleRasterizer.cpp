#include "engine/render/TriangleRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// The surface rows, the clip rectangle and the scissor, right and bottom exclusive.
// The clip decides every value worked out (where edges start, a span's ends and
// colours); the scissor, inside it, only decides which pixels are written, so a pixel
// comes out the same whatever part of the triangle is redrawn.
struct Canvas {
    std::uint32_t* pixels;
    int stride;
    float x0, y0, x1, y1;
    int sx0, sy0, sx1, sy1;
    int rShift, gShift, bShift, aShift;

    std::uint32_t* Row(int y) const { return pixels + std::ptrdiff_t(y) * stride; }
    std::uint32_t Pack(int r, int g, int b, int a) const {
        return (std::uint32_t(r) << rShift) | (std::uint32_t(g) << gShift) | (std::uint32_t(b) << bShift) |
               (std::uint32_t(a) << aShift);
    }
};

struct Corner {
    Vec2 p;
    SDL_Color c;
};

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Blends a packed colour whose alpha byte is 255 over a packed pixel with weight a;
// all four bytes follow the same formula, which gives SDL's blend for colour
// (src*a + dst*(1-a)) and for alpha (a + dst*(1-a)) alike, in any byte order.
struct Blend {
    std::uint32_t srcRb, srcAg, inv;

    Blend(std::uint32_t opaqueSrc, std::uint32_t a)
        : srcRb((opaqueSrc & 0x00FF00FFu) * a), srcAg(((opaqueSrc >> 8) & 0x00FF00FFu) * a), inv(255u - a) {}

    std::uint32_t Over(std::uint32_t dst) const {
        std::uint32_t rb = srcRb + (dst & 0x00FF00FFu) * inv + 0x00800080u;
        std::uint32_t ag = srcAg + ((dst >> 8) & 0x00FF00FFu) * inv + 0x00800080u;
        rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
        return rb | ag;
    }
};

// Spans are short (a stroke's width), so this beats memset with its start-up cost:
// four pixels a store, and the ragged end covered by overlapping writes of the same
// value instead of a loop whose length the branch predictor cannot guess.
void FillPixels(std::uint32_t* p, int n, std::uint32_t value) {
    const std::array<std::uint32_t, 4> four{value, value, value, value};
    if (n >= 4) {
        for (int i = 0; i + 4 <= n; i += 4) std::memcpy(p + i, four.data(), sizeof(four));
        std::memcpy(p + n - 4, four.data(), sizeof(four));
    } else if (n > 0) {
        p[0] = value;
        p[n / 2] = value;
        p[n - 1] = value;
    }
}

// Blends a span of n pixels, four at a time in 16-bit lanes where the machine has
// SSE2 (every x86-64 does), with the same arithmetic as Blend::Over.
void BlendPixels(std::uint32_t* p, int n, const Blend& blend) {
    int x = 0;
#if defined(__SSE2__)
    if (n >= 4) {
        // Byte k of the source times alpha: the 16-bit halves of srcRb (bytes 0, 2)
        // and srcAg (bytes 1, 3).
        const short b0 = short(blend.srcRb & 0xFFFFu), b2 = short(blend.srcRb >> 16);
        const short b1 = short(blend.srcAg & 0xFFFFu), b3 = short(blend.srcAg >> 16);
        const __m128i src = _mm_setr_epi16(b0, b1, b2, b3, b0, b1, b2, b3);
        const __m128i inv = _mm_set1_epi16(short(blend.inv));
        const __m128i half = _mm_set1_epi16(128);
        const __m128i zero = _mm_setzero_si128();
        const auto mix = [&](__m128i dst) {
            __m128i v = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(dst, inv), src), half);
            return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
        };
        for (; x + 4 <= n; x += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
            const __m128i out = _mm_packus_epi16(mix(_mm_unpacklo_epi8(d, zero)), mix(_mm_unpackhi_epi8(d, zero)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), out);
        }
    }
#endif
    for (; x < n; ++x) p[x] = blend.Over(p[x]);
}

// The written part [w0, w1) of a span, in one opaque colour or blended with one.
struct FillSpan {
    std::uint32_t packed;
    void operator()(std::uint32_t* row, int, int, int, int w0, int w1) const { FillPixels(row + w0, w1 - w0, packed); }
};
struct BlendSpan {
    Blend blend;
    void operator()(std::uint32_t* row, int, int, int, int w0, int w1) const { BlendPixels(row + w0, w1 - w0, blend); }
};

// Colour channels as planes over the triangle, for gradients.
struct Gradient {
    float v0[4], dx[4], dy[4];
    Vec2 origin;

    Gradient(const Corner& a, const Corner& b, const Corner& c, float area2) : origin(a.p) {
        const float ca[4] = {float(a.c.r), float(a.c.g), float(a.c.b), float(a.c.a)};
        const float cb[4] = {float(b.c.r), float(b.c.g), float(b.c.b), float(b.c.a)};
        const float cc[4] = {float(c.c.r), float(c.c.g), float(c.c.b), float(c.c.a)};
        const Vec2 e1 = b.p - a.p, e2 = c.p - a.p;
        for (int k = 0; k < 4; ++k) {
            v0[k] = ca[k];
            dx[k] = ((cb[k] - ca[k]) * e2.y - (cc[k] - ca[k]) * e1.y) / area2;
            dy[k] = ((cc[k] - ca[k]) * e1.x - (cb[k] - ca[k]) * e2.x) / area2;
        }
    }
};

int Byte(float v) { return int(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// The span is [x0, x1) as the clip gives it, of which [w0, w1) is written (all of it
// when not Scissored). One copy a kind of fill, each inlined where it is used.
template <bool Scissored>
void SpanGradient(const Canvas& canvas, std::uint32_t* row, int y, int x0, int x1, int w0, int w1,
                  const Gradient& g) {
    const float px = float(x0) + 0.5f - g.origin.x, py = float(y) + 0.5f - g.origin.y;
    float v[4];
    for (int k = 0; k < 4; ++k) v[k] = g.v0[k] + g.dx[k] * px + g.dy[k] * py;
    // A gradient that only runs down the screen (sky, fog bands, panels) is one colour
    // along a row: fill it as such instead of interpolating every pixel.
    const float width = float(x1 - x0);
    bool flat = true;
    for (int k = 0; k < 4; ++k) flat = flat && std::fabs(g.dx[k]) * width < 0.5f;
    if (flat) {
        const int a = Byte(v[3]);
        const std::uint32_t src = canvas.Pack(Byte(v[0]), Byte(v[1]), Byte(v[2]), 255);
        if (a == 255) {
            FillPixels(row + w0, w1 - w0, src);
        } else if (a > 0) {
            const Blend blend(src, std::uint32_t(a));
            BlendPixels(row + w0, w1 - w0, blend);
        }
        return;
    }
    // Stepped from the span's own start, written from the scissor's.
    if constexpr (Scissored) {
        for (int x = x0; x < w0; ++x)
            for (int k = 0; k < 4; ++k) v[k] += g.dx[k];
    }
    for (int x = w0; x < w1; ++x) {
        const int a = Byte(v[3]);
        const std::uint32_t src = canvas.Pack(Byte(v[0]), Byte(v[1]), Byte(v[2]), 255);
        if (a == 255) row[x] = src;
        else if (a > 0) row[x] = Blend(src, std::uint32_t(a)).Over(row[x]);
        for (int k = 0; k < 4; ++k) v[k] += g.dx[k];
    }
}

// The first pixel (column or row) whose centre lies past coordinate v, as
// floor(v + 0.5) within [lo, hi] (whole numbers, lo >= 0). Both ends of every span and
// both ends of every edge's rows use it, so neighbours split pixels exactly. NaN
// clamps to lo, and nothing huge reaches the int conversion.
int PixelAt(float v, float lo, float hi) { return int(std::min(hi, std::max(lo, v + 0.5f))); }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float Slope(Vec2 top, Vec2 bottom) { return bottom.y > top.y ? (bottom.x - top.x) / (bottom.y - top.y) : 0.0f; }

// An edge walked down the rows from its upper end. Every triangle that shares the
// edge starts it at the same row with the same arithmetic, so they agree on it to the
// last bit and a pixel on it belongs to exactly one of them.
struct Edge {
    float slope;
    float x;

    Edge(Vec2 top, Vec2 bottom, int firstRow)
        : slope(Slope(top, bottom)), x(top.x + (float(firstRow) + 0.5f - top.y) * slope) {}
};

// Calls span(row, y, x0, x1, w0, w1) for a row's span [x0, x1) when the scissor lets
// [w0, w1) of it be written. Without a scissor (Scissored false) all of it is.
template <bool Scissored, class Span>
void SpanIn(const Canvas& canvas, int y, int x0, int x1, const Span& span) {
    if constexpr (Scissored) {
        if (y < canvas.sy0) return;
        const int w0 = std::max(x0, canvas.sx0), w1 = std::min(x1, canvas.sx1);
        if (w0 < w1) span(canvas.Row(y), y, x0, x1, w0, w1);
    } else {
        if (x0 < x1) span(canvas.Row(y), y, x0, x1, x0, x1);
    }
}

// Rows under the scissor are still stepped through: an edge's x is the same sum of
// steps from its first row whatever is written.
template <bool Scissored, class Span>
void Walk(const Canvas& canvas, int y0, int y1, Edge& left, Edge& right, const Span& span) {
    const int end = Scissored ? std::min(y1, canvas.sy1) : y1;
    for (int y = y0; y < end; ++y) {
        SpanIn<Scissored>(canvas, y, PixelAt(left.x, canvas.x0, canvas.x1), PixelAt(right.x, canvas.x0, canvas.x1),
                          span);
        left.x += left.slope;
        right.x += right.slope;
    }
}

// Rows whose pixel centre lies in (top, bottom]; above the middle corner the short
// side is the upper edge, from there on the lower one.
template <bool Scissored, class Span>
void Scan(const Canvas& canvas, const Corner& a, const Corner& b, const Corner& c, float area2, const Span& span) {
    const int yBegin = PixelAt(a.p.y, canvas.y0, canvas.y1);
    const int yEnd = PixelAt(c.p.y, canvas.y0, canvas.y1);
    if (yBegin >= yEnd) return;
    const int yMid = std::max(yBegin, PixelAt(b.p.y, canvas.y0, canvas.y1));
    // The middle corner lies right of the long edge when the area is positive.
    const bool shortOnRight = area2 > 0.0f;
    Edge longEdge(a.p, c.p, yBegin);
    if (yBegin < yMid) {
        Edge upper(a.p, b.p, yBegin);
        if (shortOnRight) Walk<Scissored>(canvas, yBegin, yMid, longEdge, upper, span);
        else Walk<Scissored>(canvas, yBegin, yMid, upper, longEdge, span);
    }
    if (yMid < yEnd) {
        Edge lower(b.p, c.p, yMid);
        if (shortOnRight) Walk<Scissored>(canvas, yMid, yEnd, longEdge, lower, span);
        else Walk<Scissored>(canvas, yMid, yEnd, lower, longEdge, span);
    }
}

// One side of a convex polygon from its top corner down to its bottom corner,
// walking corners forwards (step 1) or backwards (step -1).
struct Chain {
    const Vec2* v;
    int n;
    int step;
    int current;
    int endRow;
    Edge edge{Vec2{}, Vec2{}, 0};

    Chain(const Vec2* corners, int count, int direction, int top, int firstRow)
        : v(corners), n(count), step(direction), current(top), endRow(firstRow) {}

    // Makes edge the one under row y (bounded by n steps, whatever the input).
    void Reach(const Canvas& canvas, int y) {
        for (int guard = 0; y >= endRow && guard < n; ++guard) {
            int next = current + step;
            next = next < 0 ? n - 1 : (next >= n ? 0 : next);
            endRow = PixelAt(v[next].y, canvas.y0, canvas.y1);
            if (y < endRow) edge = Edge(v[current], v[next], y);
            current = next;
        }
    }
};

constexpr int kMaxPolygon = 64;

// Fills a convex polygon of uniform colour row by row: one span per row, however
// many triangles it was made of. area is twice its signed area.
template <bool Scissored, class Span>
void ScanConvex(const Canvas& canvas, const Vec2* v, int n, float area, const Span& span) {
    int top = 0, bottom = 0;
    for (int i = 1; i < n; ++i) {
        if (v[i].y < v[top].y) top = i;
        if (v[i].y > v[bottom].y) bottom = i;
    }
    const int yBegin = PixelAt(v[top].y, canvas.y0, canvas.y1);
    const int yEnd = PixelAt(v[bottom].y, canvas.y0, canvas.y1);
    if (yBegin >= yEnd) return;
    Chain forward(v, n, 1, top, yBegin), backward(v, n, -1, top, yBegin);
    // With a positive area the corners run clockwise on screen: forwards is the right side.
    Chain& left = area > 0.0f ? backward : forward;
    Chain& right = area > 0.0f ? forward : backward;
    // Bands of rows between corners, where neither side changes edge.
    const int end = Scissored ? std::min(yEnd, canvas.sy1) : yEnd;
    for (int y = yBegin; y < end;) {
        left.Reach(canvas, y);
        right.Reach(canvas, y);
        // At least a row each time round, whatever the input.
        const int stop = std::min(end, std::max(y + 1, std::min(yEnd, std::min(left.endRow, right.endRow))));
        float xl = left.edge.x, xr = right.edge.x;
        const float sl = left.edge.slope, sr = right.edge.slope;
        for (; y < stop; ++y) {
            SpanIn<Scissored>(canvas, y, PixelAt(xl, canvas.x0, canvas.x1), PixelAt(xr, canvas.x0, canvas.x1), span);
            xl += sl;
            xr += sr;
        }
        left.edge.x = xl;
        right.edge.x = xr;
    }
}

// Twice the signed area of the fan outline v[0..n).
float FanArea(const Vec2* v, int n) {
    float area = 0.0f;
    for (int i = 1; i + 1 < n; ++i) area += Cross(v[i] - v[0], v[i + 1] - v[0]);
    return area;
}

// A fan worth filling: some area, and no NaN or overflow in its corners.
bool IsFilledArea(float area) { return std::isfinite(area) && area != 0.0f; }

// Whether the fan outline v[0..n) is convex: every triangle of the fan and every
// corner turns the same way, and the fan sweeps less than a half turn (so it cannot
// wind round twice). Sets area to twice the signed area.
bool IsConvexFan(const Vec2* v, int n, float& area) {
    area = FanArea(v, n);
    if (!IsFilledArea(area)) return false;
    const float sign = area > 0.0f ? 1.0f : -1.0f;
    // Corners: the turn at v[i + 1] for every i, wrapping round.
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        const int k = j + 1 < n ? j + 1 : 0;
        if (Cross(v[j] - v[i], v[k] - v[j]) * sign < 0.0f) return false;
    }
    // Fan triangles all of one turn, within half a turn of the first edge.
    const Vec2 firstEdge = v[1] - v[0];
    for (int i = 2; i < n; ++i) {
        if (Cross(v[i - 1] - v[0], v[i] - v[0]) * sign < 0.0f) return false;
        if (Cross(firstEdge, v[i] - v[0]) * sign < 0.0f) return false;
    }
    return true;
}

template <bool Scissored>
void Triangle(const Canvas& canvas, Corner a, Corner b, Corner c) {
    if (b.p.y < a.p.y) std::swap(a, b);
    if (c.p.y < a.p.y) std::swap(a, c);
    if (c.p.y < b.p.y) std::swap(b, c);
    const float area2 = (b.p.x - a.p.x) * (c.p.y - a.p.y) - (c.p.x - a.p.x) * (b.p.y - a.p.y);
    if (!std::isfinite(area2) || area2 == 0.0f) return;
    if (SameColor(a.c, b.c) && SameColor(b.c, c.c)) {
        const SDL_Color color = a.c;
        if (color.a == 0) return;
        if (color.a == 255) {
            Scan<Scissored>(canvas, a, b, c, area2, FillSpan{canvas.Pack(color.r, color.g, color.b, 255)});
        } else {
            Scan<Scissored>(canvas, a, b, c, area2,
                            BlendSpan{Blend(canvas.Pack(color.r, color.g, color.b, 255), color.a)});
        }
        return;
    }
    const Gradient gradient(a, b, c, area2);
    Scan<Scissored>(canvas, a, b, c, area2,
         [&](std::uint32_t* row, int y, int x0, int x1, int w0, int w1) {
        SpanGradient<Scissored>(canvas, row, y, x0, x1, w0, w1, gradient);
    });
}

} // namespace

namespace {

Canvas CanvasOf(SDL_Surface& target, const SDL_Rect& clip, const SDL_Rect& scissor) {
    const SDL_PixelFormat& f = *target.format;
    // A format without alpha gets its spare byte in the alpha slot; nothing reads it.
    const int spare = 48 - f.Rshift - f.Gshift - f.Bshift;
    const int x0 = std::max(0, clip.x), y0 = std::max(0, clip.y);
    const int x1 = std::min(target.w, clip.x + clip.w), y1 = std::min(target.h, clip.y + clip.h);
    return {static_cast<std::uint32_t*>(target.pixels),
            target.pitch / 4,
            float(x0),
            float(y0),
            float(x1),
            float(y1),
            std::max(x0, scissor.x),
            std::max(y0, scissor.y),
            std::min(x1, scissor.x + scissor.w),
            std::min(y1, scissor.y + scissor.h),
            f.Rshift,
            f.Gshift,
            f.Bshift,
            f.Amask ? int(f.Ashift) : spare};
}

// Fill's work on a prepared canvas; Scissored false when the scissor is the whole clip,
// which spares every row its checks.
template <bool Scissored>
void FillIn(const Canvas& canvas, std::span<const DrawList::Vertex> vertices, std::span<const SDL_Color> colors,
            std::span<const std::uint32_t> indices, bool convexFans) {
    std::array<Vec2, kMaxPolygon> polygon;
    for (std::size_t t = 0; t + 2 < indices.size();) {
        // A run of triangles (f, p, q), (f, q, r), ... of one colour is a fan: when its
        // outline is convex it is filled as one polygon.
        const std::uint32_t f = indices[t];
        const SDL_Color color = colors[f];
        std::size_t end = t + 3;
        int n = 0;
        if (SameColor(colors[indices[t + 1]], color) && SameColor(colors[indices[t + 2]], color)) {
            polygon[0] = vertices[f].pos;
            polygon[1] = vertices[indices[t + 1]].pos;
            polygon[2] = vertices[indices[t + 2]].pos;
            n = 3;
            while (end + 2 < indices.size() && n < kMaxPolygon && indices[end] == f &&
                   indices[end + 1] == indices[end - 1] && SameColor(colors[indices[end + 2]], color)) {
                polygon[std::size_t(n++)] = vertices[indices[end + 2]].pos;
                end += 3;
            }
        }
        // Fans the draw list vouches for need only an area; others are checked.
        float area = 0.0f;
        bool convex = false;
        if (n > 3 && convexFans) {
            area = FanArea(polygon.data(), n);
            convex = IsFilledArea(area);
        } else if (n > 3) {
            convex = IsConvexFan(polygon.data(), n, area);
        }
        if (convex) {
            if (color.a == 255) {
                ScanConvex<Scissored>(canvas, polygon.data(), n, area,
                                      FillSpan{canvas.Pack(color.r, color.g, color.b, 255)});
            } else if (color.a > 0) {
                ScanConvex<Scissored>(canvas, polygon.data(), n, area,
                                      BlendSpan{Blend(canvas.Pack(color.r, color.g, color.b, 255), color.a)});
            }
            t = end;
            continue;
        }
        for (; t < end; t += 3) {
            const std::uint32_t i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
            Triangle<Scissored>(canvas, {vertices[i0].pos, colors[i0]}, {vertices[i1].pos, colors[i1]},
                                {vertices[i2].pos, colors[i2]});
        }
    }
}

} // namespace

void TriangleRasterizer::OpaqueRects(std::span<const DrawList::Vertex> vertices, std::span<const SDL_Color> colors,
                                     std::span<const std::uint32_t> indices, int width, int height, int minWidth,
                                     std::vector<SDL_Rect>& out) {
    // Far inside the range where a quad's area stays finite, so neither triangle is dropped.
    constexpr float kFar = 1.0e5f;
    const auto near = [&](Vec2 p) { return std::fabs(p.x) < kFar && std::fabs(p.y) < kFar; };
    for (std::size_t t = 0; t + 5 < indices.size(); t += 3) {
        const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2], d = indices[t + 5];
        if (indices[t + 3] != a || indices[t + 4] != c) continue;
        // The quad must be filled on its own: no fan of the triangles before it or
        // after it may run into it (FillIn takes fans from their first index).
        if ((t >= 3 && indices[t - 3] == a) || (t + 6 < indices.size() && indices[t + 6] == a)) continue;
        if (std::max({a, b, c, d}) >= vertices.size() || std::max({a, b, c, d}) >= colors.size()) continue;
        if (colors[a].a != 255 || colors[b].a != 255 || colors[c].a != 255 || colors[d].a != 255) continue;
        const Vec2 pa = vertices[a].pos, pb = vertices[b].pos, pc = vertices[c].pos, pd = vertices[d].pos;
        if (!near(pa) || !near(pc)) continue;
        const bool across = pa.y == pb.y && pb.x == pc.x && pc.y == pd.y && pd.x == pa.x;
        const bool down = pa.x == pb.x && pb.y == pc.y && pc.x == pd.x && pd.y == pa.y;
        if (!across && !down) continue;
        // Each edge is upright or level, so every row between the corners' pixel rows
        // is one span between the upright edges' pixel columns: as one convex polygon,
        // and as two triangles, which walk their shared diagonal alike.
        const float w = float(width), h = float(height);
        const SDL_Rect r{PixelAt(std::min(pa.x, pc.x), 0.0f, w), PixelAt(std::min(pa.y, pc.y), 0.0f, h), 0, 0};
        const int x1 = PixelAt(std::max(pa.x, pc.x), 0.0f, w), y1 = PixelAt(std::max(pa.y, pc.y), 0.0f, h);
        if (x1 - r.x >= std::max(1, minWidth) && y1 > r.y) out.push_back({r.x, r.y, x1 - r.x, y1 - r.y});
    }
}

void TriangleRasterizer::Clear(SDL_Surface& target, SDL_Color color) {
    Clear(target, color, {0, 0, target.w, target.h});
}

void TriangleRasterizer::Clear(SDL_Surface& target, SDL_Color color, const SDL_Rect& rect) {
    if (target.format->BytesPerPixel != 4) return;
    const Canvas canvas = CanvasOf(target, rect, rect);
    const std::uint32_t packed = canvas.Pack(color.r, color.g, color.b, color.a);
    for (int y = canvas.sy0; y < canvas.sy1; ++y)
        FillPixels(canvas.Row(y) + canvas.sx0, canvas.sx1 - canvas.sx0, packed);
}

void TriangleRasterizer::Fill(SDL_Surface& target, const SDL_Rect& clip, std::span<const DrawList::Vertex> vertices,
                              std::span<const SDL_Color> colors, std::span<const std::uint32_t> indices,
                              bool convexFans) {
    Fill(target, clip, clip, vertices, colors, indices, convexFans);
}

void TriangleRasterizer::Fill(SDL_Surface& target, const SDL_Rect& clip, const SDL_Rect& scissor,
                              std::span<const DrawList::Vertex> vertices, std::span<const SDL_Color> colors,
                              std::span<const std::uint32_t> indices, bool convexFans) {
    if (target.format->BytesPerPixel != 4 || clip.w <= 0 || clip.h <= 0) return;
    const Canvas canvas = CanvasOf(target, clip, scissor);
    if (canvas.sx0 >= canvas.sx1 || canvas.sy0 >= canvas.sy1) return;
    const bool whole = canvas.sx0 == int(canvas.x0) && canvas.sy0 == int(canvas.y0) && canvas.sx1 == int(canvas.x1) &&
                       canvas.sy1 == int(canvas.y1);
    if (whole) FillIn<false>(canvas, vertices, colors, indices, convexFans);
    else FillIn<true>(canvas, vertices, colors, indices, convexFans);
}

} // namespace engine
