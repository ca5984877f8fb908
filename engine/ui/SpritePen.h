#pragma once
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace engine {

class DrawList;

// What a sprite's painter draws with: the draw list, the frame the sprite fills (in
// the widget's local space) and the ink. Every colour goes through Ink, which
// multiplies it by the tint, or, for a flat pen, replaces it with the tint and keeps
// only its alpha; a flat pen paints the sprite's silhouette (outlines use it).
// Angles of Pie and arcs are degrees clockwise on screen, starting straight up.
class SpritePen {
public:
    SpritePen(DrawList& list, const Rect& frame, Color tint, bool flat);

    DrawList& List() const { return *list_; }
    const Rect& Frame() const { return frame_; }
    bool Flat() const { return flat_; }
    Color Ink(Color c) const;
    // The same pen over another frame (parts of a sprite drawn in a sub-rect).
    SpritePen Sub(const Rect& frame) const { return SpritePen(*list_, frame, tint_, flat_); }
    // A unit-coordinate rect to local pixels.
    Rect R(float u, float v, float w, float h) const;

    // Unit frame coordinates ((0,0) top-left, (1,1) bottom-right) to local pixels.
    Vec2 P(float u, float v) const { return {frame_.x + u * frame_.w, frame_.y + v * frame_.h}; }
    Vec2 P(Vec2 uv) const { return P(uv.x, uv.y); }
    // A unit length in pixels, measured on the frame's smaller side.
    float S(float units) const;

    void FillRect(const Rect& r, Color c) const;
    void RoundedRect(const Rect& r, float radius, Color c) const;
    void RoundedRectOutline(const Rect& r, float radius, float width, Color c) const;
    void GradientRect(const Rect& r, Color top, Color bottom) const;
    void Circle(Vec2 center, float radius, Color c) const;
    void Ring(Vec2 center, float radius, float width, Color c) const;
    void Line(Vec2 a, Vec2 b, float width, Color c) const;
    void Polyline(std::span<const Vec2> points, float width, Color c, bool closed = false) const;
    void Polygon(std::span<const Vec2> points, Color c) const;
    void Pie(Vec2 center, float radius, float startDeg, float sweepDeg, Color c) const;

    // The point at an angle (clockwise from up) on a circle.
    static Vec2 OnCircle(Vec2 center, float radius, float degrees);
    // A corner radius that fits the rect.
    static float FitRadius(const Rect& r, float radius);

private:
    DrawList* list_;  // the pen only lives for one Draw call
    Rect frame_;
    Color tint_;
    bool flat_;
};

} // namespace engine
