#pragma once
#include <string>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace engine {

class DrawList;
class JsonCursor;
class JsonReader;

// A shape that a slot shows, in the space of the slot's bone (world units, y up,
// x along the bone). Strokes are polylines with round caps and joints; circles,
// polygons and text fill. The optional outline is drawn first and larger, as the
// dark rim of the figure. Plain data once loaded.
class Attachment {
public:
    enum class Type { Stroke, Circle, Polygon, Text };

    // Reads one attachment object of a skin; throws AssetError naming the field.
    static Attachment Parse(const JsonReader& json);
    // The same read straight from the text; throws JsonCursor::Unsupported where
    // Parse would throw, or the text is more than the cursor reads.
    static Attachment Read(JsonCursor& text);

    bool HasOutline() const { return outlineWidth > 0.0f && outline.a > 0.0f; }
    // toCanvas maps bone space to canvas pixels; tint multiplies every colour.
    // scratch is reused for transformed points, so drawing allocates nothing once warm.
    void DrawOutline(DrawList& list, const Affine& toCanvas, Color tint, std::vector<Vec2>& scratch) const;
    void DrawFill(DrawList& list, const Affine& toCanvas, Color tint, std::vector<Vec2>& scratch) const;

    Type type = Type::Stroke;
    std::vector<Vec2> points;       // stroke and polygon
    bool convex = false;            // polygon, found when loaded
    float width = 0.0f;             // stroke
    Vec2 center;                    // circle and text
    float radius = 0.0f;            // circle
    std::string text;               // text
    float size = 1.0f;              // text height in units
    Color color = Color::White();
    Color outline = Color::Clear();
    float outlineWidth = 0.0f;      // units beyond the fill on each side

private:
    const std::vector<Vec2>& Transformed(const Affine& toCanvas, std::vector<Vec2>& scratch) const;
};

} // namespace engine
