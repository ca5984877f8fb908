/*
 * Tests the triangle rasterizer by painting small off-screen surfaces and reading their pixels
 * back. A typical test builds shapes in a DrawList, and Draw turns the vertex colours into bytes
 * and hands vertices, colours and indices to Fill. Pixel and Histogram then show what landed: a
 * colour count exposes double blending, single pixels pin down exact values. The closing tests
 * take the rectangles OpaqueRects names and check that nothing underneath shows through them.
 * Random scenes use fixed seeds, so a failure repeats on the next run.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/SdlDeleter.h"
#include "engine/render/TriangleRasterizer.h"
#include "support/TestNames.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::TriangleRasterizer;
using engine::Vec2;

constexpr int kW = 160, kH = 120;
const SDL_Rect kAll{0, 0, kW, kH};

// Clears before returning, because the tests count or compare untouched pixels as well as painted
// ones. RGBA32 stores the bytes in the order r, g, b, a on any endianness, which Pixel relies on.
engine::SurfacePtr Canvas(SDL_Color background = {0, 0, 0, 255}) {
    engine::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
    TriangleRasterizer::Clear(*s, background);
    return s;
}

// Copies four bytes straight into SDL_Color, whose members lie in the same order as the surface's
// bytes. Rows are stepped by pitch, which counts bytes, not pixels. There is no bounds check, so
// callers must keep x and y on the surface.
SDL_Color Pixel(const SDL_Surface& s, int x, int y) {
    SDL_Color c;
    std::memcpy(&c, static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + x * 4, 4);
    return c;
}

bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Gives one byte colour per vertex, in vertex order, so the same indices serve both arrays.
std::vector<SDL_Color> Colors(const DrawList& list) {
    std::vector<SDL_Color> out;
    for (const auto& v : list.Vertices()) {
        // Clamps before scaling so the result fits a byte, then rounds to nearest with halves
        // going up: 0.5 gives 127.5 and so 128, 0.25 gives 63.75 and so 64. The exact values
        // expected in the tests below depend on this.
        const auto byte = [](float f) { return std::uint8_t(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
        out.push_back({byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)});
    }
    return out;
}

void Draw(SDL_Surface& s, const DrawList& list, const SDL_Rect& clip = kAll) {
    const auto colors = Colors(list);
    TriangleRasterizer::Fill(s, clip, list.Vertices(), colors, list.Indices());
}

// How many pixels have each distinct colour.
std::map<std::uint32_t, int> Histogram(const SDL_Surface& s) {
    std::map<std::uint32_t, int> h;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            const SDL_Color c = Pixel(s, x, y);
            // Red goes in the top byte and alpha in the lowest, so opaque black has the key
            // 0x000000FF.
            ++h[(std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | c.a];
        }
    return h;
}

TEST(TriangleRasterizer, TranslucentTrianglesSharingAnEdgeCoverEachPixelOnce) {
    auto s = Canvas();
    const Color half{1, 0, 0, 0.5f};
    // Two triangles that are not one convex fan (different first vertex), so each
    // is filled on its own.
    const std::array<DrawList::Vertex, 4> v{{{{10.3f, 10.7f}, half}, {{140.2f, 15.1f}, half},
                                             {{120.6f, 100.9f}, half}, {{20.1f, 90.4f}, half}}};
    DrawList list;
    // The diagonal between vertices 0 and 2 belongs to both triangles and is walked in opposite
    // directions, so its pixels are the ones at risk of being blended twice or missed.
    list.Triangles(v, std::array<std::uint32_t, 6>{0, 1, 2, 2, 3, 0});
    Draw(*s, list);
    const auto h = Histogram(*s);
    // Background and one blended red: never a doubly blended one.
    ASSERT_EQ(h.size(), 2u);
    // Half the absolute cross product of two edges, once per triangle: about 5616 plus 3953, so
    // 9569 pixels. The tolerance of 5% leaves room for pixels the slanted outline only partly
    // covers.
    const float area = 0.5f * std::fabs((140.2f - 10.3f) * (100.9f - 10.7f) - (120.6f - 10.3f) * (15.1f - 10.7f)) +
                       0.5f * std::fabs((20.1f - 120.6f) * (10.7f - 100.9f) - (10.3f - 120.6f) * (90.4f - 100.9f));
    // Everything that is no longer opaque black counts as covered.
    const int covered = kW * kH - h.at(0x000000FFu);
    EXPECT_NEAR(float(covered), area, 0.05f * area);
}

TEST(TriangleRasterizer, TranslucentDiscShowsNoSeams) {
    auto s = Canvas();
    DrawList list;
    list.Circle({80, 60}, 45, Color{0, 1, 0, 0.5f});
    // The ring lies wholly within the disc of radius 45, so it adds just one colour. Pixels
    // blended twice along an inner edge would add a fourth.
    list.Ring({80, 60}, 30, 6, Color{0, 0, 1, 0.5f});
    Draw(*s, list);
    // Background, the disc, the ring over the disc.
    EXPECT_EQ(Histogram(*s).size(), 3u);
}

TEST(TriangleRasterizer, ConcentricBandsBlendEachPixelOnce) {
    auto s = Canvas();
    DrawList list;
    const std::array<float, 3> radii{50.0f, 31.3f, 12.7f};
    // Colours pair with radii by position, from the outermost band inwards: 0.25 fills between 50
    // and 31.3, 0.5 between 31.3 and 12.7, and 0.75 the disc inside.
    const std::array<Color, 3> colors{Color{1, 0, 0, 0.25f}, Color{1, 0, 0, 0.5f}, Color{1, 0, 0, 0.75f}};
    list.ConcentricBands({80.4f, 60.2f}, radii, colors);
    Draw(*s, list);
    // Background and one red per band: no pixel of an edge blended twice or left out.
    const auto h = Histogram(*s);
    EXPECT_EQ(h.size(), 4u);
    // Over black, red ends up equal to the alpha byte: 0.75 * 255 = 191.25 gives 191. Had the
    // bands been stacked as full discs, the centre would be brighter than this.
    EXPECT_EQ(Pixel(*s, 80, 60).r, 191);       // the disc
    EXPECT_EQ(Pixel(*s, 80 + 20, 60).r, 128);  // the middle band
    EXPECT_EQ(Pixel(*s, 80 + 40, 60).r, 64);   // the outer band
    // About 52 pixels from the centre, just past the outer radius of 50.
    EXPECT_EQ(Pixel(*s, 80 + 52, 60).r, 0);
}

TEST(TriangleRasterizer, ConvexFanCoversTheSamePixelsAsItsTriangles) {
    DrawList list;
    list.Line({20.4f, 30.2f}, {130.7f, 85.9f}, 23, Color{1, 1, 1, 1});
    list.RoundedRect({5.5f, 5.5f, 60.2f, 40.3f}, 12, Color{1, 1, 1, 1});
    auto whole = Canvas(), pieces = Canvas();
    Draw(*whole, list);
    const auto colors = Colors(list);
    const auto& idx = list.Indices();
    // One call per triangle keeps the rasterizer from seeing neighbours it could join into a fan.
    // The white is opaque, so a pixel painted twice looks the same as one painted once, and the
    // comparison is about coverage alone.
    for (std::size_t t = 0; t < idx.size(); t += 3)
        TriangleRasterizer::Fill(*pieces, kAll, list.Vertices(), colors, std::span(idx).subspan(t, 3));
    int differing = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) differing += Same(Pixel(*whole, x, y), Pixel(*pieces, x, y)) ? 0 : 1;
    EXPECT_EQ(differing, 0);
}

TEST(TriangleRasterizer, ConcaveFanIsNotFilledAsItsHull) {
    auto s = Canvas();
    const Color white = Color::White();
    // A dart: the fan (0,1,2), (0,2,3) turns inwards at vertex 2.
    const std::array<DrawList::Vertex, 4> v{{{{10, 10}, white}, {{110, 10}, white}, {{30, 30}, white}, {{10, 110}, white}}};
    DrawList list;
    // The outline turns one way at vertex 1 and the other way at vertex 2. Pixel (50, 50) lies
    // within the hull, whose long side runs along x + y = 120, but below the dart's edge from
    // (110, 10) to (30, 30), which is near y = 25 there.
    list.Triangles(v, std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3});
    Draw(*s, list);
    EXPECT_TRUE(Same(Pixel(*s, 15, 15), {255, 255, 255, 255}));
    EXPECT_TRUE(Same(Pixel(*s, 50, 50), {0, 0, 0, 255})); // inside the hull, outside the dart
}

TEST(TriangleRasterizer, BlendsLikeSdl) {
    auto s = Canvas({0, 0, 255, 255});
    DrawList list;
    list.FillRect({0, 0, kW, kH}, Color::Rgb8(200, 100, 50, 128));
    Draw(*s, list);
    const SDL_Color c = Pixel(*s, 50, 50);
    EXPECT_NEAR(c.r, 100, 1);
    EXPECT_NEAR(c.g, 50, 1);
    EXPECT_NEAR(c.b, 152, 1); // 50 * 128/255 + 255 * 127/255
    EXPECT_EQ(c.a, 255);
}

TEST(TriangleRasterizer, BlendedSpansOfEveryLengthMatchTheBlendFormula) {
    // A background where every pixel differs, then translucent rows of widths 1..40
    // (whole groups of four and of eight, and ragged ends): each pixel is
    // src*a + dst*(255-a) divided by 255, rounded.
    engine::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
    auto* px = static_cast<std::uint8_t*>(s->pixels);
    for (int i = 0; i < s->pitch * kH; ++i) px[i] = std::uint8_t(i * 37 + (i >> 7));
    // Fill blends in place, so the old bytes must be saved first to work out the expected result.
    std::vector<std::uint8_t> before(px, px + s->pitch * kH);
    DrawList list;
    const std::uint8_t src[4] = {200, 30, 90, 255}, a = 77;
    constexpr int kWidest = 40;
    // Row 2w holds the span of width w, starting at x = 3 + w. Using every second row keeps the
    // spans apart, so each pixel is blended once, and the shifting start varies the alignment too.
    for (int w = 1; w <= kWidest; ++w)
        list.FillRect({3.0f + float(w), 2.0f * float(w), float(w), 1.0f}, Color::Rgb8(src[0], src[1], src[2], a));
    Draw(*s, list);
    for (int w = 1; w <= kWidest; ++w)
        for (int x = 3 + w; x < 3 + 2 * w; ++x)
            for (int k = 0; k < 4; ++k) {
                const int at = 2 * w * s->pitch + 4 * x + k;
                // Adding 128 and then folding in v >> 8 divides by 255 with rounding, without a
                // division. For source 200 over 10: 15400 + 1780 + 128 = 17308, plus 67 is 17375,
                // and shifting by 8 gives 67, matching 17180 / 255 = 67.4. Alpha is treated as a
                // source of 255, so it goes through the same formula.
                const unsigned v = unsigned(src[k]) * a + unsigned(before[std::size_t(at)]) * (255u - a) + 128u;
                ASSERT_EQ(px[at], (v + (v >> 8)) >> 8) << "width " << w << " x " << x << " channel " << k;
            }
}

TEST(TriangleRasterizer, GradientRunsFromTopToBottom) {
    auto s = Canvas();
    DrawList list;
    list.GradientRect({0, 0, kW, kH}, Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
    Draw(*s, list);
    const SDL_Color top = Pixel(*s, 80, 0), mid = Pixel(*s, 80, kH / 2), bottom = Pixel(*s, 80, kH - 1);
    // The first row's centre is already half a pixel into the 120-pixel ramp, so red is nearer 254
    // than 255. The bounds allow for that.
    EXPECT_GT(top.r, 250);
    EXPECT_LT(top.b, 5);
    EXPECT_NEAR(mid.r, 127, 4);
    EXPECT_NEAR(mid.b, 127, 4);
    EXPECT_GT(bottom.b, 250);
}

TEST(TriangleRasterizer, ClipRectangleBoundsEveryShape) {
    auto s = Canvas();
    DrawList list;
    // The canvas corners are exactly 100 from the centre, so without the clip this disc would
    // reach across the whole canvas.
    list.Circle({80, 60}, 100, Color::White());
    list.FillRect({0, 0, kW, kH}, Color{1, 1, 1, 0.5f});
    Draw(*s, list, {40, 30, 20, 10});
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The clip is half-open: x = 59 is painted and x = 60 is not. Comparing for equality
            // catches both paint outside the clip and gaps within it.
            const bool inside = x >= 40 && x < 60 && y >= 30 && y < 40;
            EXPECT_EQ(Same(Pixel(*s, x, y), {0, 0, 0, 255}), !inside) << x << "," << y;
        }
}

struct BrokenTriangle {
    const char* name;
    std::array<Vec2, 3> corners;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. Failures then show the case's name instead of raw bytes.
void PrintTo(const BrokenTriangle& c, std::ostream* out) { *out << c.name; }

class BrokenCoordinatesTest : public ::testing::TestWithParam<BrokenTriangle> {};

// Corners no arithmetic can place: the triangle draws nothing at all, neither in the
// clip nor around it (where a wrapped or clamped edge would land).
TEST_P(BrokenCoordinatesTest, DrawNothing) {
    const SDL_Color black{0, 0, 0, 255};
    auto s = Canvas(black);
    const auto& c = GetParam().corners;
    const Color white = Color::White();
    const std::array<DrawList::Vertex, 3> v{{{c[0], white}, {c[1], white}, {c[2], white}}};
    DrawList list;
    list.Triangles(v, std::array<std::uint32_t, 3>{0, 1, 2});
    Draw(*s, list, SDL_Rect{20, 10, 100, 80}); // must neither crash nor trip the sanitizers
    // Comparing the whole map demands a single colour on all 19200 pixels, so one stray pixel
    // anywhere fails the test.
    EXPECT_EQ(Histogram(*s), (std::map<std::uint32_t, int>{{0x000000ffu, kW * kH}}));
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(), kInf = std::numeric_limits<float>::infinity();

// The 1e30 corners are finite, but a product of two reaches 1e60, beyond float's limit of about
// 3.4e38. The cases with good corners over the clip make sure that a partly valid triangle is
// dropped too. Names contain spaces, which GoogleTest does not accept in test names, hence
// NamePart.
INSTANTIATE_TEST_SUITE_P(
    Corners, BrokenCoordinatesTest,
    ::testing::Values(BrokenTriangle{"a NaN corner", {{{kNaN, 0}, {10, 10}, {0, 10}}}},
                      BrokenTriangle{"a NaN corner inside the clip", {{{40, 30}, {kNaN, kNaN}, {90, 70}}}},
                      BrokenTriangle{"corners past any float product", {{{-1e30f, -1e30f}, {1e30f, 0}, {0, 1e30f}}}},
                      BrokenTriangle{"infinite corners", {{{kInf, 5}, {5, kInf}, {5, 5}}}},
                      BrokenTriangle{"an infinite corner over the clip", {{{30, 20}, {-kInf, 60}, {110, 80}}}}),
    [](const ::testing::TestParamInfo<BrokenTriangle>& info) { return testing_support::NamePart(info.param.name); });

} // namespace

namespace {

// Fills the canvas with a pattern that no shape's colour is likely to repeat.
void Noise(SDL_Surface& s, unsigned seed) {
    std::mt19937 random(seed);
    auto* p = static_cast<std::uint32_t*>(s.pixels);
    // Walks the pixels as one unbroken run, which requires rows without padding, as with 160
    // pixels of 4 bytes. Alpha is random as well.
    for (int i = 0; i < s.w * s.h; ++i) p[i] = std::uint32_t(random());
}

// Every rectangle OpaqueRects names comes out the same whatever lay under it: boxes and
// gradient boxes of every corner order, flipped by the transform, half off the canvas,
// among discs, strokes and translucent shapes, filled as checked fans and as fans the
// caller vouches for.
TEST(TriangleRasterizer, OpaqueRectsArePaintedWhateverLayUnder) {
    std::mt19937 random(5);
    const auto coord = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    int named = 0;
    for (int round = 0; round < 60; ++round) {
        DrawList list;
        for (int n = 0; n < 8; ++n) {
            // A negative factor mirrors the shape on that axis, which changes the order in which
            // its corners wind.
            const float sx = random() % 2 ? 1.0f : -1.0f, sy = random() % 2 ? 1.0f : -1.0f;
            list.SetTransform(engine::Affine::Translate({coord(0, kW), coord(0, kH)}) *
                              engine::Affine::ScaleBy({sx * coord(0.5f, 2.0f), sy * coord(0.5f, 2.0f)}));
            const engine::Rect box{coord(-60, 40), coord(-40, 30), coord(0.3f, 90), coord(0.3f, 70)};
            // Roughly one shape in four is translucent. The bottom colour below reuses this alpha,
            // so a gradient is either opaque throughout or translucent throughout.
            const Color top{coord(0, 1), coord(0, 1), coord(0, 1), random() % 4 == 0 ? 0.6f : 1.0f};
            const Color bottom = random() % 2 ? top : Color{coord(0, 1), coord(0, 1), coord(0, 1), top.a};
            switch (random() % 4) {
            case 0: list.GradientRect(box, top, bottom); break;
            case 1: list.Circle({box.x, box.y}, box.w * 0.3f, top); break;
            case 2: list.Line({box.x, box.y}, {box.x + box.w, box.y + box.h}, 3.0f, top); break;
            default: list.FillRect(box, top); break;
            }
        }
        const auto colors = Colors(list);
        std::vector<SDL_Rect> rects;
        // Receives the same byte colours as Fill, so both judge opacity on identical values.
        TriangleRasterizer::OpaqueRects(list.Vertices(), colors, list.Indices(), kW, kH, 1, rects);
        for (const bool vouched : {false, true}) {
            // Two canvases with different noise get the same drawing. Where a pixel is left
            // unpainted or only blended, the noise shows through and the two are all but certain
            // to differ somewhere in the rectangle.
            auto a = Canvas(), b = Canvas();
            Noise(*a, 1);
            Noise(*b, 2);
            TriangleRasterizer::Fill(*a, kAll, list.Vertices(), colors, list.Indices(), vouched);
            TriangleRasterizer::Fill(*b, kAll, list.Vertices(), colors, list.Indices(), vouched);
            for (const SDL_Rect& r : rects) {
                // Must come before the pixel loops, since Pixel would read outside the surface for
                // a rectangle that sticks out. Empty rectangles fail here as well.
                ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= kW && r.y + r.h <= kH && r.w > 0 && r.h > 0);
                for (int y = r.y; y < r.y + r.h; ++y)
                    for (int x = r.x; x < r.x + r.w; ++x)
                        ASSERT_TRUE(Same(Pixel(*a, x, y), Pixel(*b, x, y)))
                            << "round " << round << " at " << x << "," << y << (vouched ? ", vouched" : "");
            }
        }
        // Counted once per round, not once per fill mode, out of 480 shapes in total. Without the
        // count, naming no rectangle at all would pass.
        named += int(rects.size());
    }
    // Enough boxes were named for the check to mean something.
    EXPECT_GT(named, 100);
}

// A box drawn as the start of a longer fan, or translucent, is not named.
TEST(TriangleRasterizer, OpaqueRectsLeaveOutFansAndTranslucentBoxes) {
    const std::array<DrawList::Vertex, 5> v{{{{10, 10}, Color::White()},
                                             {{50, 10}, Color::White()},
                                             {{50, 40}, Color::White()},
                                             {{10, 40}, Color::White()},
                                             {{0, 25}, Color::White()}}};
    DrawList fan, box;
    // The first two triangles alone form the box from (10, 10) to (50, 40); the third continues
    // the fan to vertex 4, and that is enough to disqualify it.
    fan.Triangles(v, std::array<std::uint32_t, 9>{0, 1, 2, 0, 2, 3, 0, 3, 4});
    box.Triangles(v, std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3});
    // Shared by the three calls. The two that must name nothing come first, so the final count of
    // one holds whether the vector is cleared or appended to.
    std::vector<SDL_Rect> rects;
    TriangleRasterizer::OpaqueRects(fan.Vertices(), Colors(fan), fan.Indices(), kW, kH, 1, rects);
    EXPECT_TRUE(rects.empty());
    DrawList veil;
    // 0.99 becomes the byte 252, so a single edge just short of 255 makes the box translucent.
    veil.GradientRect({10, 10, 40, 30}, Color::White(), Color{1, 1, 1, 0.99f});
    TriangleRasterizer::OpaqueRects(veil.Vertices(), Colors(veil), veil.Indices(), kW, kH, 1, rects);
    EXPECT_TRUE(rects.empty());
    TriangleRasterizer::OpaqueRects(box.Vertices(), Colors(box), box.Indices(), kW, kH, 1, rects);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].x, 10);
    EXPECT_EQ(rects[0].y, 10);
    EXPECT_EQ(rects[0].w, 40);
    EXPECT_EQ(rects[0].h, 30);
}

} // namespace
