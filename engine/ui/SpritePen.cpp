/*
 * Turns a painter's shapes into draw-list calls, passing each colour through Ink. P, R and S
 * convert unit coordinates to local pixels, but the drawing methods take pixels, so a painter
 * converts first. Pie builds its own triangle fan, while the other shapes forward to the list's
 * own calls.
 */
#include "engine/ui/SpritePen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

SpritePen::SpritePen(DrawList& list, const Rect& frame, Color tint, bool flat)
    : list_(&list), frame_(frame), tint_(tint), flat_(flat) {}

Color SpritePen::Ink(Color c) const {
    // The alphas multiply: paint at 0.5 under a tint at 0.8 gives 0.4.
    if (flat_) return tint_.WithAlpha(tint_.a * c.a);
    return c * tint_;
}

Rect SpritePen::R(float u, float v, float w, float h) const {
    return {frame_.x + u * frame_.w, frame_.y + v * frame_.h, w * frame_.w, h * frame_.h};
}

float SpritePen::S(float units) const {
    // In a 920 x 360 frame S(0.1) is 36 pixels, whichever direction it is used in, so circles keep
    // their size relative to the height.
    return units * std::min(frame_.w, frame_.h);
}

void SpritePen::FillRect(const Rect& r, Color c) const {
    list_->FillRect(r, Ink(c));
}

void SpritePen::RoundedRect(const Rect& r, float radius, Color c) const {
    if (r.w <= 0 || r.h <= 0) return;
    const float fitted = FitRadius(r, radius);
    if (fitted <= 0.5f) list_->FillRect(r, Ink(c));
    else list_->RoundedRect(r, fitted, Ink(c));
}

void SpritePen::RoundedRectOutline(const Rect& r, float radius, float width, Color c) const {
    if (r.w <= 0 || r.h <= 0) return;
    list_->RoundedRectOutline(r, FitRadius(r, radius), width, Ink(c));
}

void SpritePen::GradientRect(const Rect& r, Color top, Color bottom) const {
    list_->GradientRect(r, Ink(top), Ink(bottom));
}

void SpritePen::Circle(Vec2 center, float radius, Color c) const {
    if (radius > 0) list_->Circle(center, radius, Ink(c));
}

void SpritePen::Ring(Vec2 center, float radius, float width, Color c) const {
    if (radius > 0 && width > 0) list_->Ring(center, radius, width, Ink(c));
}

void SpritePen::Line(Vec2 a, Vec2 b, float width, Color c) const {
    list_->Line(a, b, width, Ink(c), true);
}

void SpritePen::Polyline(std::span<const Vec2> points, float width, Color c, bool closed) const {
    if (points.size() < 2) return;
    list_->Polyline(points, width, Ink(c), closed);
    // Round joints, so thick strokes read as one brush line.
    const std::size_t first = closed ? 0 : 1;
    // An open line of five points gets discs at 1 to 3, leaving its ends bare; a closed one gets
    // them at all five.
    const std::size_t last = closed ? points.size() : points.size() - 1;
    for (std::size_t i = first; i < last; ++i) list_->Circle(points[i], width * 0.5f, Ink(c));
}

void SpritePen::Polygon(std::span<const Vec2> points, Color c) const {
    if (points.size() >= 3) list_->Polygon(points, Ink(c));
}

void SpritePen::Pie(Vec2 center, float radius, float startDeg, float sweepDeg, Color c) const {
    if (radius <= 0 || std::fabs(sweepDeg) < 0.01f) return;
    const float sweep = std::clamp(sweepDeg, -360.0f, 360.0f);
    // Each segment spans at most six degrees, with three as the minimum: 90 degrees takes 15
    // segments, a full circle 60.
    const int segments = std::max(3, int(std::ceil(std::fabs(sweep) / 6.0f)));
    const Color ink = Ink(c);
    std::vector<DrawList::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(std::size_t(segments) + 2);
    vertices.push_back({center, ink});
    for (int i = 0; i <= segments; ++i)
        vertices.push_back({OnCircle(center, radius, startDeg + sweep * float(i) / float(segments)), ink});
    for (int i = 0; i < segments; ++i) {
        // Vertex 0 is the centre and the rim holds segments + 1 points, so i + 2 lands on the last
        // vertex in the final step.
        indices.push_back(0);
        indices.push_back(std::uint32_t(i + 1));
        indices.push_back(std::uint32_t(i + 2));
    }
    list_->Triangles(vertices, indices);
}

Vec2 SpritePen::OnCircle(Vec2 center, float radius, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    // y grows downward, hence the minus: 0 degrees lies above the centre, 90 to its right.
    return {center.x + radius * std::sin(r), center.y - radius * std::cos(r)};
}

float SpritePen::FitRadius(const Rect& r, float radius) {
    // A 100 x 20 rect caps the radius at 10. Sides must not be negative, because clamp needs its
    // upper bound at or above zero.
    return std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
}

} // namespace engine
