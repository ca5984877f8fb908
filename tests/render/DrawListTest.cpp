/*
 * Records shapes, text and clips in a DrawList and checks the resulting data without a renderer.
 * Shapes become vertices and indices, and each triangle command covers a range of the shared index
 * list. One parameterised suite compares triangle counts, mostly derived from CircleSegments, for
 * one drawing per case. The other tests look at areas, bounds, transforms, alpha, sorting,
 * clipping and clearing. Sort key, alpha and transform are state on the list, so they must be set
 * before the shapes they apply to.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"

namespace {

using engine::Affine;
using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::Vec2;

const Color kRed{1, 0, 0, 1};

// A full circle of n segments as a fan over its rim: n - 2 triangles.
std::size_t DiscTriangles(float screenRadius) { return std::size_t(DrawList::CircleSegments(screenRadius) - 2); }

// A capsule: both half circles of the cap radius plus the two long sides.
std::size_t CapsuleTriangles(float halfWidth) { return std::size_t(DrawList::CircleSegments(halfWidth)); }

// The right-angled path (0,0)-(50,0)-(50,50) of half width 4: a stroke per segment
// (the open ends capped: n/2 + 1 triangles each, else 2), and a wedge per corner of
// as many segments as the turn covers of the circle (a quarter, or 3/8 at 135 deg).
std::size_t PolylineTriangles(bool closed) {
    // The divisions round up. Were n 12, a quarter would be 3 and three eighths 5: the open path
    // would give 2 * 7 + 3 = 17 triangles, and the closed one 6 + 3 + 10 = 19.
    const std::size_t n = std::size_t(DrawList::CircleSegments(4));
    const std::size_t quarter = (n + 3) / 4, threeEighths = (3 * n + 7) / 8;
    return closed ? 3 * 2 + quarter + 2 * threeEighths : 2 * (n / 2 + 1) + quarter;
}

// One drawing and the triangles it must give. The name also becomes the test's name, so it must be
// unique and hold only letters and digits.
struct ShapeCase {
    const char* name;
    std::function<void(DrawList&)> draw;
    std::size_t triangles;
};

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name << ", " << c.triangles << " triangles"; }

class DrawListShapes : public testing::TestWithParam<ShapeCase> {};

// A renderer marks what a command changed by its bounds alone.
void ExpectBoundsHoldTheirVertices(const DrawList& list) {
    for (const DrawList::Command& c : list.Commands()) {
        // Text and clip commands have no triangles to compare with bounds.
        if (c.kind != DrawList::Kind::Triangles) continue;
        for (std::uint32_t k = c.firstIndex; k < c.firstIndex + c.indexCount; ++k) {
            const Vec2 p = list.Vertices()[list.Indices()[k]].pos;
            EXPECT_TRUE(c.x0 <= p.x && p.x <= c.x1 && c.y0 <= p.y && p.y <= c.y1)
                << "vertex " << p.x << "," << p.y << " outside " << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1;
        }
    }
}

TEST_P(DrawListShapes, TessellateToExpectedTriangleCount) {
    DrawList list;
    GetParam().draw(list);
    EXPECT_EQ(list.TriangleCount(), GetParam().triangles);
    // Checked first and with an assertion that ends the test, as the bounds check reads vertices
    // through these indices.
    for (const std::uint32_t i : list.Indices()) ASSERT_LT(i, list.Vertices().size());
    ExpectBoundsHoldTheirVertices(list);
}

// One inward corner at (1,1), area 7. The arrow below has two, at (3,1) and (3,3), and area 10. A
// simple polygon of n corners splits into n - 2 triangles, hence 4 and 5 in the cases.
const std::array<Vec2, 6> kLShape{{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}};
const std::array<Vec2, 7> kArrow{{{0, 1}, {3, 1}, {3, 0}, {5, 2}, {3, 4}, {3, 3}, {0, 3}}};

// Corners alternate between radius 100 and 40. Five points give ten corners 36 degrees apart, and
// so eight triangles.
std::vector<Vec2> Star(int points) {
    std::vector<Vec2> v;
    for (int i = 0; i < 2 * points; ++i) v.push_back(Vec2{i % 2 ? 40.0f : 100.0f, 0.0f}.Rotated(180.0f * float(i) / float(points)));
    return v;
}

// The same outline walked the other way, which flips the sign of its area.
std::vector<Vec2> Reversed(std::span<const Vec2> p) { return {p.rbegin(), p.rend()}; }

// Circles get between 8 and 48 segments, so the smallest fan has 6 triangles and the largest 46. A
// ring takes two triangles per segment, counted at its outer edge: radius 50 with width 4 reaches
// 52. Where half the width exceeds the radius no hole is left, so radius 5 with width 20 is a disc
// of radius 5 + 10 = 15.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DrawListShapes,
    testing::Values(
        ShapeCase{"LineWithRoundCaps", [](DrawList& l) { l.Line({0, 0}, {100, 0}, 10, kRed); }, CapsuleTriangles(5)},
        ShapeCase{"LineWithoutCaps", [](DrawList& l) { l.Line({0, 0}, {100, 0}, 10, kRed, false); }, 2},
        ShapeCase{"ZeroLengthLineIsADot", [](DrawList& l) { l.Line({5, 5}, {5, 5}, 10, kRed); }, DiscTriangles(5)},
        ShapeCase{"ZeroLengthLineWithoutCapsIsNothing", [](DrawList& l) { l.Line({5, 5}, {5, 5}, 10, kRed, false); }, 0},
        ShapeCase{"ZeroWidthLineIsNothing", [](DrawList& l) { l.Line({0, 0}, {9, 9}, 0, kRed); }, 0},
        ShapeCase{"SmallCircleGetsEightSegments", [](DrawList& l) { l.Circle({0, 0}, 1, kRed); }, 6},
        ShapeCase{"HugeCircleGetsFortyEight", [](DrawList& l) { l.Circle({0, 0}, 5000, kRed); }, 46},
        ShapeCase{"CircleScalesWithTransform",
                  [](DrawList& l) {
                      // Segments follow the size on screen: radius 2 scaled by 20 must be as fine
                      // as a plain circle of radius 40.
                      l.SetTransform(Affine::ScaleBy({20, 20}));
                      l.Circle({0, 0}, 2, kRed);
                  },
                  DiscTriangles(40)},
        ShapeCase{"CircleOfNoRadiusIsNothing", [](DrawList& l) { l.Circle({0, 0}, 0, kRed); }, 0},
        ShapeCase{"Ring", [](DrawList& l) { l.Ring({0, 0}, 50, 4, kRed); },
                  2 * std::size_t(DrawList::CircleSegments(52))},
        ShapeCase{"ThickRingIsADisc", [](DrawList& l) { l.Ring({0, 0}, 5, 20, kRed); }, DiscTriangles(15)},
        ShapeCase{"QuarterSector", [](DrawList& l) { l.Sector({0, 0}, 100, 0, 90, kRed); },
                  std::size_t((DrawList::CircleSegments(100) + 3) / 4)},
        ShapeCase{"FillRect", [](DrawList& l) { l.FillRect({0, 0, 10, 10}, kRed); }, 2},
        ShapeCase{"EmptyRectIsNothing", [](DrawList& l) { l.FillRect({0, 0, 0, 10}, kRed); }, 0},
        ShapeCase{"GradientRect", [](DrawList& l) { l.GradientRect({0, 0, 10, 10}, kRed, Color::White()); }, 2},
        ShapeCase{"RoundedRectWithoutRadiusIsARect", [](DrawList& l) { l.RoundedRect({0, 0, 100, 50}, 0, kRed); }, 2},
        ShapeCase{"ConvexPolygonFan", [](DrawList& l) { l.ConvexPolygon(std::array<Vec2, 5>{{{0, 0}, {2, 0}, {3, 1}, {1, 2}, {-1, 1}}}, kRed); }, 3},
        ShapeCase{"ConcaveLShape", [](DrawList& l) { l.Polygon(kLShape, kRed); }, 4},
        ShapeCase{"ConcaveLShapeOtherWinding", [](DrawList& l) { l.Polygon(Reversed(kLShape), kRed); }, 4},
        ShapeCase{"ConcaveArrow", [](DrawList& l) { l.Polygon(kArrow, kRed); }, 5},
        ShapeCase{"ConcaveStar", [](DrawList& l) { l.Polygon(Star(5), kRed); }, 8},
        ShapeCase{"PolygonOfTwoPointsIsNothing", [](DrawList& l) { l.Polygon(std::array<Vec2, 2>{{{0, 0}, {1, 1}}}, kRed); }, 0},
        ShapeCase{"OpenPolylineHasRoundEndsAndAWedgeJoint",
                  [](DrawList& l) { l.Polyline(std::array<Vec2, 3>{{{0, 0}, {50, 0}, {50, 50}}}, 8, kRed); },
                  PolylineTriangles(false)},
        ShapeCase{"ClosedPolylineJoinsEveryCorner",
                  [](DrawList& l) { l.Polyline(std::array<Vec2, 3>{{{0, 0}, {50, 0}, {50, 50}}}, 8, kRed, true); },
                  PolylineTriangles(true)},
        ShapeCase{"StraightPolylineNeedsNoJoint",
                  [](DrawList& l) { l.Polyline(std::array<Vec2, 3>{{{0, 0}, {50, 0}, {90, 0}}}, 8, kRed); },
                  2 * (std::size_t(DrawList::CircleSegments(4)) / 2 + 1)},
        ShapeCase{"PolylineOfOnePointIsADot",
                  [](DrawList& l) { l.Polyline(std::array<Vec2, 2>{{{3, 3}, {3, 3}}}, 8, kRed); }, DiscTriangles(4)},
        ShapeCase{"InvisibleShapesAreSkipped",
                  [](DrawList& l) {
                      // Alpha 0 comes before the shapes, so they must leave no triangles at all.
                      l.SetAlpha(0.0f);
                      l.Line({0, 0}, {100, 0}, 10, kRed);
                      l.Circle({0, 0}, 10, kRed);
                  },
                  0}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// A polygon's triangles must cover exactly its area (no overlaps, no gaps).
TEST(DrawList, ConcavePolygonTrianglesCoverItsArea) {
    for (const auto& points : {std::vector<Vec2>(kLShape.begin(), kLShape.end()), Reversed(kLShape),
                               std::vector<Vec2>(kArrow.begin(), kArrow.end()), Star(5)}) {
        DrawList list;
        list.Polygon(points, kRed);
        // Both sums hold twice the area, as neither is halved; for the L shape that is 14.
        float polygonArea = 0, triangleArea = 0;
        // j trails i by one and starts at the last corner, which closes the outline.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
            polygonArea += points[j].x * points[i].y - points[i].x * points[j].y;
        const auto& v = list.Vertices();
        const auto& idx = list.Indices();
        for (std::size_t t = 0; t < idx.size(); t += 3) {
            const Vec2 a = v[idx[t]].pos, b = v[idx[t + 1]].pos, c = v[idx[t + 2]].pos;
            // Each triangle counts as positive, so overlaps push the sum above the polygon's area
            // and gaps leave it below; neither can be hidden by a triangle of the opposite
            // winding.
            triangleArea += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        }
        // The outline's sum is negative for one of the two windings, so its size is compared,
        // within a thousandth.
        EXPECT_NEAR(triangleArea, std::fabs(polygonArea), 1e-3f * std::fabs(polygonArea));
    }
}

TEST(DrawList, CircleSegmentsGrowWithRadiusWithinLimits) {
    int previous = 0;
    // The radii must stay in rising order, because each count is compared with the one before.
    for (const float r : {0.0f, 0.5f, 2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 128.0f, 256.0f, 1e6f}) {
        const int n = DrawList::CircleSegments(r);
        EXPECT_GE(n, 8) << r;
        EXPECT_LE(n, 48) << r;
        // An odd count could not be split into the two equal half circles of a capped line.
        EXPECT_EQ(n % 2, 0) << r;
        EXPECT_GE(n, previous) << r;
        previous = n;
    }
    EXPECT_EQ(DrawList::CircleSegments(1.0f), 8);
    EXPECT_EQ(DrawList::CircleSegments(1e6f), 48);
    EXPECT_GT(DrawList::CircleSegments(40.0f), DrawList::CircleSegments(8.0f));
}

TEST(DrawList, StrokesGoThroughTheTransformAndWidthScales) {
    DrawList list;
    // The right-hand factor applies first: (10,0) is scaled to (30,0), then moved to (130,50).
    // Width 2 becomes 6, three to each side of y = 50, hence 47 to 53.
    list.SetTransform(Affine::Translate({100, 50}) * Affine::ScaleBy({3, 3}));
    list.Line({0, 0}, {10, 0}, 2, kRed, false);
    ASSERT_EQ(list.Vertices().size(), 4u);
    float minY = 1e9f, maxY = -1e9f, minX = 1e9f, maxX = -1e9f;
    for (const auto& v : list.Vertices()) {
        minX = std::min(minX, v.pos.x);
        maxX = std::max(maxX, v.pos.x);
        minY = std::min(minY, v.pos.y);
        maxY = std::max(maxY, v.pos.y);
    }
    EXPECT_FLOAT_EQ(minX, 100);
    EXPECT_FLOAT_EQ(maxX, 130);
    EXPECT_FLOAT_EQ(minY, 47);
    EXPECT_FLOAT_EQ(maxY, 53);
}

TEST(DrawList, MirroredCircleStaysRound) {
    DrawList list;
    // The centre lands at (-20,0) and the radius becomes 10; the negative factor must not reach
    // the radius or flatten the circle.
    list.SetTransform(Affine::ScaleBy({-2, 2}));
    list.Circle({10, 0}, 5, kRed);
    for (const auto& v : list.Vertices()) EXPECT_NEAR((v.pos - Vec2{-20, 0}).Length(), 10.0f, 1e-3f);
}

TEST(DrawList, ConsecutiveShapesOfOneSortKeyShareACommand) {
    DrawList list;
    list.SetSort(2, 7);
    list.Line({0, 0}, {10, 10}, 4, kRed);
    list.Circle({5, 5}, 3, kRed);
    list.FillRect({0, 0, 4, 4}, kRed);
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].indexCount, list.Indices().size());
    EXPECT_EQ(list.Commands()[0].layer, 2);
    EXPECT_EQ(list.Commands()[0].order, 7);

    // A new key starts a second command, and the text in between ends that run. Setting the same
    // key again does not, so the last two circles share one command with twice the indices.
    list.SetSort(2, 8);
    list.Circle({5, 5}, 3, kRed);
    list.Text("hi", {0, 0, 10, 10}, {});
    list.Circle({5, 5}, 3, kRed);
    list.SetSort(2, 8);
    list.Circle({5, 5}, 3, kRed);
    ASSERT_EQ(list.Commands().size(), 4u);
    EXPECT_EQ(list.Commands()[1].kind, DrawList::Kind::Triangles);
    EXPECT_EQ(list.Commands()[2].kind, DrawList::Kind::Text);
    EXPECT_EQ(list.Commands()[3].indexCount, 2 * list.Commands()[1].indexCount);
}

TEST(DrawList, BoundsCoverEveryShapeOfACommandAndNothingOfTheLastFrame) {
    DrawList list;
    // Would stretch the bounds out to 510 if Clear left anything behind.
    list.FillRect({500, 500, 10, 10}, kRed);
    list.Clear();
    list.FillRect({10, 20, 30, 40}, kRed);
    list.RoundedRect({190, 90, 20, 20}, 5, kRed);
    ASSERT_EQ(list.Commands().size(), 1u);
    const DrawList::Command& c = list.Commands()[0];
    // The union of both shapes: x runs from 10 to 40 and from 190 to 210, y from 20 to 60 and from
    // 90 to 110.
    EXPECT_FLOAT_EQ(c.x0, 10.0f);
    EXPECT_FLOAT_EQ(c.y0, 20.0f);
    EXPECT_FLOAT_EQ(c.x1, 210.0f);
    EXPECT_FLOAT_EQ(c.y1, 110.0f);
    // Triangles handed in are bounded through the transform, like every shape.
    list.SetSort(1, 0);
    // The new sort key has opened a second command, so this shift shows in its bounds alone: x
    // from 0 to 5 becomes 1000 to 1005.
    list.SetTransform(Affine::Translate({1000, 0}));
    const std::array<DrawList::Vertex, 3> corners{{{{0, 0}, kRed}, {{5, 0}, kRed}, {{0, 5}, kRed}}};
    const std::array<std::uint32_t, 3> triangle{0, 1, 2};
    list.Triangles(corners, triangle);
    ASSERT_EQ(list.Commands().size(), 2u);
    EXPECT_FLOAT_EQ(list.Commands()[1].x0, 1000.0f);
    EXPECT_FLOAT_EQ(list.Commands()[1].x1, 1005.0f);
    ExpectBoundsHoldTheirVertices(list);
}

TEST(DrawList, SortedCommandsOrderByLayerThenOrderThenSequence) {
    DrawList list;
    const std::array<std::pair<int, int>, 6> keys{{{1, 0}, {0, 5}, {0, -1}, {1, 0}, {-3, 9}, {0, 5}}};
    for (const auto& [layer, order] : keys) {
        list.SetSort(layer, order);
        list.Text("x", {}, {});
    }
    const std::vector<std::uint32_t> sorted = list.SortedCommands();
    // The result holds positions in keys. Layer -3 comes first, then layer 0 by order; equal keys
    // keep the order they were recorded in, so 1 precedes 5 and 0 precedes 3.
    EXPECT_EQ(sorted, (std::vector<std::uint32_t>{4, 2, 1, 5, 0, 3}));
    // The leftover 99 shows that the given vector is replaced and not appended to.
    std::vector<std::uint32_t> again{99};
    list.SortedCommands(again);
    EXPECT_EQ(again, sorted);
}

TEST(DrawList, GlobalAlphaMultipliesEveryColour) {
    DrawList list;
    list.SetAlpha(0.5f);
    list.Circle({0, 0}, 4, Color{0.2f, 0.4f, 0.6f, 0.8f});
    const DrawList::Vertex v{{0, 0}, Color{1, 1, 1, 1}};
    // One vertex used three times has no area, yet its indices are valid, so it is kept.
    const std::array<std::uint32_t, 3> idx{0, 0, 0};
    list.Triangles(std::span(&v, 1), idx);
    engine::TextStyle style;
    style.color = Color{1, 1, 1, 1};
    style.outline = Color{0, 0, 0, 0.5f};
    list.Text("fade", {0, 0, 10, 10}, style);
    // The loop stops before the last vertex, which is the white one: the circle's alpha is 0.8 *
    // 0.5 = 0.4, the white one's 0.5. Writing i + 1 avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < list.Vertices().size(); ++i) {
        EXPECT_FLOAT_EQ(list.Vertices()[i].color.a, 0.4f);
        EXPECT_FLOAT_EQ(list.Vertices()[i].color.r, 0.2f);
    }
    EXPECT_FLOAT_EQ(list.Vertices().back().color.a, 0.5f);
    const auto& text = list.Commands().back();
    ASSERT_EQ(text.kind, DrawList::Kind::Text);
    EXPECT_FLOAT_EQ(text.style.color.a, 0.5f);
    // The outline has its own alpha, so 0.5 is halved to 0.25.
    EXPECT_FLOAT_EQ(text.style.outline.a, 0.25f);
}

TEST(DrawList, TrianglesWithBadIndicesAreDropped) {
    DrawList list;
    const std::array<DrawList::Vertex, 3> v{{{{0, 0}, kRed}, {{1, 0}, kRed}, {{0, 1}, kRed}}};
    // Index 3 is one past the three vertices, so the whole triangle goes.
    list.Triangles(v, std::array<std::uint32_t, 3>{0, 1, 3});
    EXPECT_EQ(list.TriangleCount(), 0u);
    // Four indices make one full triangle; the odd one at the end is ignored.
    list.Triangles(v, std::array<std::uint32_t, 4>{0, 1, 2, 2});
    EXPECT_EQ(list.TriangleCount(), 1u);
}

TEST(DrawList, TextMovesWithTheTranslationOnly) {
    DrawList list;
    list.SetTransform(Affine::Translate({10, 20}) * Affine::ScaleBy({5, 5}));
    list.Text("score", {1, 2, 100, 40}, {});
    const auto& c = list.Commands().back();
    // Only the translation is added: (1,2) moves to (11,22), where scaling too would give (15,30).
    // The size stays as given.
    EXPECT_EQ(c.box, (Rect{11, 22, 100, 40}));
    EXPECT_EQ(c.text, "score");
}

TEST(DrawList, ClipsNestByIntersectionAndPopBackOut) {
    DrawList list;
    list.PushClip({0, 0, 100, 100});
    list.PushClip({50, 50, 100, 100});
    list.PushClip({500, 500, 10, 10});
    list.PopClip();
    list.PopClip();
    list.PopClip();
    list.PopClip(); // one too many: ignored
    const auto& c = list.Commands();
    // Three pushes and three pops record one command each, carrying the clip then in force; the
    // extra pop records none.
    ASSERT_EQ(c.size(), 6u);
    for (const auto& cmd : c) EXPECT_EQ(cmd.kind, DrawList::Kind::Clip);
    EXPECT_EQ(c[0].box, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(c[1].box, (Rect{50, 50, 50, 50}));
    // Nothing in common: a clip that hides everything, not one that ends clipping.
    EXPECT_GT(c[2].box.w, 0.0f);
    // The box has a width but lies wholly left of x = 0. An empty box would not do, as the last
    // pop shows: a width of 0 or less is how clipping is switched off.
    EXPECT_LE(c[2].box.x + c[2].box.w, 0.0f);
    EXPECT_EQ(c[3].box, (Rect{50, 50, 50, 50}));
    EXPECT_EQ(c[4].box, (Rect{0, 0, 100, 100}));
    EXPECT_LE(c[5].box.w, 0.0f);
}

TEST(DrawList, ClearStartsAFreshFrame) {
    DrawList list;
    // Everything Clear has to reset is first moved off its default, otherwise the checks below
    // would pass without a reset.
    list.SetSort(3, 4);
    list.SetAlpha(0.1f);
    list.SetTransform(Affine::Translate({5, 5}));
    list.PushClip({0, 0, 10, 10});
    list.Circle({0, 0}, 5, kRed);
    list.Clear();
    EXPECT_TRUE(list.Commands().empty());
    EXPECT_TRUE(list.Vertices().empty());
    EXPECT_EQ(list.TriangleCount(), 0u);
    EXPECT_EQ(list.Layer(), 0);
    EXPECT_EQ(list.Order(), 0);
    EXPECT_FLOAT_EQ(list.Alpha(), 1.0f);
    EXPECT_EQ(list.Transform().Apply({1, 1}), Vec2(1, 1));
    // The clip pushed before Clear is forgotten, so this pop has nothing to undo and records
    // nothing.
    list.PopClip();
    EXPECT_TRUE(list.Commands().empty());
}

TEST(DrawList, RoundedShapesStayInsideTheirRectangle) {
    DrawList list;
    const Rect r{10, 20, 200, 80};
    list.RoundedRect(r, 30, kRed);
    list.RoundedRect(r, 500, kRed); // radius clamps to half the short side
    for (const auto& v : list.Vertices()) {
        EXPECT_GE(v.pos.x, r.x - 1e-3f);
        EXPECT_LE(v.pos.x, r.x + r.w + 1e-3f);
        EXPECT_GE(v.pos.y, r.y - 1e-3f);
        EXPECT_LE(v.pos.y, r.y + r.h + 1e-3f);
    }
    DrawList outline;
    outline.RoundedRectOutline(r, 20, 4, kRed);
    for (const auto& v : outline.Vertices()) {
        // The stroke straddles the edge, so half its width of 4 lies outside: x may go down to 8
        // and y up to 102.
        EXPECT_GE(v.pos.x, r.x - 2 - 1e-3f);
        EXPECT_LE(v.pos.y, r.y + r.h + 2 + 1e-3f);
    }
    // Four straight sides alone would take eight triangles; the rest belong to the corners.
    EXPECT_GT(outline.TriangleCount(), 8u);
}

} // namespace
