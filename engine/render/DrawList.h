#pragma once
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float size = 32.0f;             // pixel height at the reference resolution
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    bool bold = true;
    Color outline = Color::Clear(); // drawn behind the text when alpha > 0
    float outlineWidth = 0.0f;
};

// One frame's worth of drawing, in canvas pixels of the 1280x720 reference resolution
// (y grows down). Positions pass through the current transform, so world-space
// drawers set the camera's view transform first. Every command carries the sort key
// (layer, order) current when it was added; the renderer draws in key order, stable
// within a key. Shapes are tessellated into triangles here, so backends only draw
// triangles, text and textured quads.
// Convex shapes (strokes, discs, panels) come as fans from their first outline
// vertex, so a software backend can fill each as one polygon.
class DrawList {
public:
    struct Vertex {
        Vec2 pos;
        Color color;
    };
    enum class Kind { Triangles, Text, Clip };
    struct Command {
        Kind kind = Kind::Triangles;
        int layer = 0;
        int order = 0;
        std::uint32_t sequence = 0;
        // Triangles: a range of the shared vertex/index arrays.
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        // Every run of one-colour triangles in it that runs like a fan is a convex
        // outline made here (a stroke, disc, panel...), so a renderer need not check.
        bool convexFans = false;
        // Triangles: the box from (x0, y0) to (x1, y1) holding every vertex (corners that
        // are not numbers left out), worked out as the vertices are written so a
        // renderer tracking what changed need not walk the indices again.
        float x0 = INFINITY;
        float y0 = INFINITY;
        float x1 = -INFINITY;
        float y1 = -INFINITY;
        // Triangles: the vertices written for it, [firstVertex, vertexEnd), which its
        // indices reach (and perhaps a few more).
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexEnd = 0;
        // Text: the string, the box it is aligned in, and its style.
        std::string text;
        Rect box;
        TextStyle style;
        // Clip: the rectangle (w or h <= 0 ends clipping).
    };

    void Clear();
    void SetSort(int layer, int order);
    int Layer() const { return layer_; }
    int Order() const { return order_; }
    void SetTransform(const Affine& t) { transform_ = t; }
    const Affine& Transform() const { return transform_; }
    // Global alpha multiplier applied to every colour added (for fading whole groups).
    void SetAlpha(float a) { alpha_ = a; }
    float Alpha() const { return alpha_; }

    void Triangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    void ConvexPolygon(std::span<const Vec2> points, Color color);
    // Any simple polygon (ear clipping); use for concave icon shapes.
    void Polygon(std::span<const Vec2> points, Color color);
    void Line(Vec2 a, Vec2 b, float width, Color color, bool roundCaps = true);
    void Polyline(std::span<const Vec2> points, float width, Color color, bool closed = false);
    void Circle(Vec2 center, float radius, Color color);
    // The band of the given width is centred on radius (as it is on the edge for
    // RoundedRectOutline).
    void Ring(Vec2 center, float radius, float width, Color color);
    // Concentric bands from the outside in, every pixel covered once: colors[i] fills
    // from radii[i] in to radii[i + 1], the last colour the disc inside radii.back().
    // Radii must fall. Neighbouring bands share their edge exactly, so stacked
    // translucent light (a glow) costs one blend a pixel and shows no seams.
    // segments: the sides of every band (0: as many as a disc of radii[0] has).
    void ConcentricBands(Vec2 center, std::span<const float> radii, std::span<const Color> colors,
                         int segments = 0);
    // A pie slice from startDeg sweeping sweepDeg counter-clockwise in local space.
    void Sector(Vec2 center, float radius, float startDeg, float sweepDeg, Color color);
    void FillRect(const Rect& r, Color color);
    void RoundedRect(const Rect& r, float radius, Color color);
    void RoundedRectOutline(const Rect& r, float radius, float width, Color color);
    // Vertical gradient from top colour to bottom colour.
    void GradientRect(const Rect& r, Color top, Color bottom);
    // Text is not transformed except for translation of the box.
    void Text(const std::string& text, const Rect& box, const TextStyle& style);
    void PushClip(const Rect& r);
    void PopClip();

    // A level of the frame's background: the commands below belowLayer look the same
    // in every frame whose levels up to this one have the same keys, so a renderer
    // may keep their pixels and draw them again without drawing those commands.
    struct BackgroundLevel {
        int belowLayer = 0;
        std::uint64_t key = 0;
    };
    // Adds a level above those added so far (a higher belowLayer; others, and key 0,
    // are ignored). Clear drops them: a frame has none unless it says so.
    void AddBackgroundLevel(int belowLayer, std::uint64_t key);
    std::span<const BackgroundLevel> BackgroundLevels() const { return backgroundLevels_; }

    const std::vector<Command>& Commands() const { return commands_; }
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    // Sorted order of Commands() by (layer, order, sequence).
    std::vector<std::uint32_t> SortedCommands() const;
    // The same into a caller's buffer, so a renderer allocates nothing per frame.
    void SortedCommands(std::vector<std::uint32_t>& out) const;
    std::size_t TriangleCount() const { return indices_.size() / 3; }
    // Segments of a full circle of this on-screen radius in pixels (8 to 48, even).
    static int CircleSegments(float screenRadius);

private:
    Command& NewCommand(Kind kind);
    void AppendTriangles(std::uint32_t baseVertex, std::span<const std::uint32_t> localIndices);
    // Files the indices added since firstIndex under the current sort key, extending
    // the last command when it is a Triangles command of the same key. convexFans:
    // every fan among them is a convex outline (see Command).
    void CloseTriangles(std::size_t firstIndex, bool convexFans = true);
    // Widens the command's bounds over the vertices from firstVertex on.
    void Bound(Command& command, std::size_t firstVertex) const;
    Color Tint(Color c) const { return c.WithAlpha(c.a * alpha_); }

    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    // Vertices before this one are counted in their command's bounds.
    std::size_t boundedVertices_ = 0;
    std::vector<Rect> clipStack_;
    std::vector<Vec2> scratch_; // Polyline's canvas points, kept between calls
    Affine transform_;
    int layer_ = 0;
    int order_ = 0;
    float alpha_ = 1.0f;
    std::vector<BackgroundLevel> backgroundLevels_;
};

} // namespace engine
