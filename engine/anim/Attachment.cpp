/*
 * Builds shapes from JSON and draws them in two passes. Parse asks a JsonReader for just the
 * fields its type uses, while Read takes fields in whatever order the text has them and sorts out
 * afterwards which ones count; both must give the same attachment for the same input. DrawOutline
 * and DrawFill then follow one pattern: tint the colour, stop if it is invisible, scale lengths by
 * the matrix and pass points through the caller's scratch vector. A new shape type needs a case in
 * all four.
 */
#include "engine/anim/Attachment.h"

#include <stdexcept>

#include "engine/core/JsonCursor.h"
#include "engine/core/JsonReader.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

Attachment::Type ParseType(const JsonReader& json) {
    const auto type = json.Get<std::string>("type");
    if (type == "stroke") return Attachment::Type::Stroke;
    if (type == "circle") return Attachment::Type::Circle;
    if (type == "polygon") return Attachment::Type::Polygon;
    if (type == "text") return Attachment::Type::Text;
    // Fail has to throw here and in ParseColor: a return would let control run off the end of a
    // function that owes a value.
    json.Fail("type", "is \"" + type + "\", expected stroke, circle, polygon or text");
}

Color ParseColor(const JsonReader& json, const std::string& field) {
    const auto hex = json.Get<std::string>(field);
    try {
        return Color::FromHex(hex);
    } catch (const std::exception&) {
        json.Fail(field, "is \"" + hex + "\", expected a colour like \"#rrggbb\" or \"#rrggbbaa\"");
    }
}

std::vector<Vec2> ParsePoints(const JsonReader& json, std::size_t minimum) {
    const auto list = json.Array("points");
    if (list.size() < minimum) json.Fail("points", "needs at least " + std::to_string(minimum) + " points");
    std::vector<Vec2> points;
    points.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& p = list[i].Json();
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            json.Fail("points[" + std::to_string(i) + "]", "must be a pair of numbers [x, y]");
        points.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    return points;
}

float ParsePositive(const JsonReader& json, const std::string& field) {
    const auto value = json.Get<float>(field);
    // Written as a negated comparison so that NaN fails too; value <= 0 would let it through.
    if (!(value > 0.0f)) json.Fail(field, "must be greater than 0");
    return value;
}

// The list's polyline has round caps and joints already.
void Stroke(DrawList& list, const std::vector<Vec2>& points, float width, Color color) {
    if (points.size() == 2)
        list.Line(points[0], points[1], width, color, true);
    else
        list.Polyline(points, width, color, false);
}

// Takes the cross product of the two edges at each corner, wrapping round the end, and stops once
// two corners turn opposite ways. The square (0,0), (1,0), (1,1), (0,1) gives 1 at every corner;
// with (0.2,0.2) in place of (1,1) the first gives 0.2 and the second -0.6, so it is concave.
bool IsConvex(const std::vector<Vec2>& p) {
    float sign = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        // Straight runs and repeated points have no turn to compare; a shape made only of them
        // counts as convex.
        if (cross == 0.0f) continue;
        if (sign == 0.0f) sign = cross;
        else if ((cross > 0.0f) != (sign > 0.0f)) return false;
    }
    return true;
}

} // namespace

Attachment Attachment::Read(JsonCursor& text) {
    using Unsupported = JsonCursor::Unsupported;
    // NextField returns a position in names below, which the switch casts to Field, so the two
    // lists must keep the same order.
    enum Field { kType, kPoints, kWidth, kX, kY, kRadius, kText, kSize, kColor, kOutline, kOutlineWidth };
    unsigned seen = 0;
    auto has = [&seen](Field field) { return JsonCursor::Has(seen, field); };
    // The type decides which fields matter but may come last, so values wait here until the loop
    // has ended. What the views point to must stay alive until the colours are converted.
    std::string_view type, color, outline;
    Attachment a;
    float width = 0.0f, radius = 0.0f, size = 0.0f;
    text.BeginObject();
    const std::initializer_list<std::string_view> names = {"type", "points", "width", "x", "y", "radius",
                                                           "text", "size", "color", "outline", "outlineWidth"};
    for (int field; (field = text.NextField(names, seen)) >= 0;) {
        switch (Field(field)) {
            case kType: type = text.String(); break;
            case kPoints:
                text.BeginArray();
                while (text.NextItem()) {
                    text.BeginArray();
                    Vec2 p;
                    if (!text.NextItem()) throw Unsupported();
                    p.x = text.Float();
                    if (!text.NextItem()) throw Unsupported();
                    p.y = text.Float();
                    // A pair has exactly two numbers, so a third item is refused just like a
                    // missing one.
                    if (text.NextItem()) throw Unsupported();
                    a.points.push_back(p);
                }
                break;
            case kWidth: width = text.Float(); break;
            case kX: a.center.x = text.Float(); break;
            case kY: a.center.y = text.Float(); break;
            case kRadius: radius = text.Float(); break;
            case kText: a.text = std::string(text.String()); break;
            case kSize: size = text.Float(); break;
            case kColor: color = text.String(); break;
            case kOutline: outline = text.String(); break;
            case kOutlineWidth: a.outlineWidth = text.Float(); break;
        }
    }
    auto positive = [&has](Field field, float value) {
        if (!has(field) || !(value > 0.0f)) throw Unsupported();
        return value;
    };
    auto hex = [](std::string_view value) {
        try {
            return Color::FromHex(std::string(value));
        } catch (const std::exception&) {
            throw Unsupported();
        }
    };
    if (type == "stroke" || type == "polygon") {
        a.type = type == "stroke" ? Type::Stroke : Type::Polygon;
        if (!has(kPoints) || a.points.size() < (a.type == Type::Stroke ? 2u : 3u)) throw Unsupported();
        if (a.type == Type::Stroke) a.width = positive(kWidth, width);
        else a.convex = IsConvex(a.points);
        // Parse never looks at x and y for these types, so values that were read are dropped to
        // give the same result. The points and text of other types are cleared below for the same
        // reason.
        a.center = {};
    } else if (type == "circle" || type == "text") {
        a.type = type == "circle" ? Type::Circle : Type::Text;
        // Radius, size and width leave their locals only for the type that uses them, so a stray
        // size on a circle keeps the default 1.
        if (a.type == Type::Circle) a.radius = positive(kRadius, radius);
        else if (!has(kText)) throw Unsupported();
        else a.size = positive(kSize, size);
        a.points.clear();
    } else {
        throw Unsupported();
    }
    if (a.type != Type::Text) a.text.clear();
    if (!has(kColor)) throw Unsupported();
    a.color = hex(color);
    if (has(kOutline)) {
        a.outline = hex(outline);
        if (a.outlineWidth < 0.0f) throw Unsupported();
    } else {
        // A width without an outline colour is ignored, even a negative one, just as Parse reads
        // it only when an outline is present.
        a.outlineWidth = 0.0f;
    }
    return a;
}

Attachment Attachment::Parse(const JsonReader& json) {
    Attachment a;
    a.type = ParseType(json);
    switch (a.type) {
        case Type::Stroke:
            a.points = ParsePoints(json, 2);
            a.width = ParsePositive(json, "width");
            break;
        case Type::Polygon:
            a.points = ParsePoints(json, 3);
            // An affine map keeps a convex shape convex, mirrored or not, so the answer found in
            // bone space still holds for the transformed points in DrawFill.
            a.convex = IsConvex(a.points);
            break;
        case Type::Circle:
            a.center = {json.Get<float>("x", 0.0f), json.Get<float>("y", 0.0f)};
            a.radius = ParsePositive(json, "radius");
            break;
        case Type::Text:
            a.text = json.Get<std::string>("text");
            a.center = {json.Get<float>("x", 0.0f), json.Get<float>("y", 0.0f)};
            a.size = ParsePositive(json, "size");
            break;
    }
    a.color = ParseColor(json, "color");
    if (json.Has("outline")) {
        a.outline = ParseColor(json, "outline");
        a.outlineWidth = json.Get<float>("outlineWidth", 0.0f);
        if (a.outlineWidth < 0.0f) json.Fail("outlineWidth", "must not be negative");
    }
    return a;
}

// The returned reference is scratch itself, so its points last only until the next call with the
// same vector.
const std::vector<Vec2>& Attachment::Transformed(const Affine& toCanvas, std::vector<Vec2>& scratch) const {
    scratch.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) scratch[i] = toCanvas.Apply(points[i]);
    return scratch;
}

void Attachment::DrawOutline(DrawList& list, const Affine& toCanvas, Color tint, std::vector<Vec2>& scratch) const {
    if (!HasOutline()) return;
    const Color c = outline * tint;
    // HasOutline looks at the authored alpha; this catches a tint that has faded the figure out.
    if (c.a <= 0.0f) return;
    const float scale = toCanvas.Scale();
    const float rim = outlineWidth * scale;
    switch (type) {
        case Type::Stroke:
            // A stroke's width spans both sides, so the rim counts twice; a circle's radius takes
            // it once. With width 4, outlineWidth 1 and scale 2 the line is 8 + 4 = 12 pixels, 2
            // beyond the fill on each side.
            Stroke(list, Transformed(toCanvas, scratch), width * scale + 2.0f * rim, c);
            break;
        case Type::Circle:
            list.Circle(toCanvas.Apply(center), radius * scale + rim, c);
            break;
        case Type::Polygon:
            // A closed rim of twice the width centred on the edge: the fill covers the
            // inner half, so the visible rim is outlineWidth wide.
            list.Polyline(Transformed(toCanvas, scratch), 2.0f * rim, c, true);
            break;
        case Type::Text:
            break; // the text style carries its own outline
    }
}

void Attachment::DrawFill(DrawList& list, const Affine& toCanvas, Color tint, std::vector<Vec2>& scratch) const {
    const Color c = color * tint;
    if (c.a <= 0.0f) return;
    // One factor stands for the whole matrix wherever a length is drawn, so uneven bone scales
    // move the points but leave circles round.
    const float scale = toCanvas.Scale();
    switch (type) {
        case Type::Stroke:
            Stroke(list, Transformed(toCanvas, scratch), width * scale, c);
            break;
        case Type::Circle:
            list.Circle(toCanvas.Apply(center), radius * scale, c);
            break;
        case Type::Polygon:
            // Convex shapes skip the ear clipping (and its allocation).
            if (convex)
                list.ConvexPolygon(Transformed(toCanvas, scratch), c);
            else
                list.Polygon(Transformed(toCanvas, scratch), c);
            break;
        case Type::Text: {
            TextStyle style;
            style.size = size * scale;
            style.color = c;
            style.align = TextAlign::Center;
            if (HasOutline()) {
                style.outline = outline * tint;
                style.outlineWidth = outlineWidth * scale;
            }
            // The box allows one text height per byte plus two spare, and centring splits the
            // surplus evenly. "Hit" at size 2 and scale 10 gets 20 * 5 = 100 pixels by 30.
            const float boxWidth = style.size * float(text.size() + 2);
            list.Text(text, Rect::FromCenter(toCanvas.Apply(center), {boxWidth, style.size * 1.5f}), style);
            break;
        }
    }
}

} // namespace engine
