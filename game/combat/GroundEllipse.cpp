/*
 * Builds the ground mark from filled polygons laid back to front: two faint halo layers, the rim,
 * then the fill. Nothing is stroked, so each outer layer is a whole larger ellipse and a
 * translucent fill lets the rim show through.
 */
#include "game/combat/GroundEllipse.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"

namespace brawler {
namespace {

constexpr int kSegments = 28;

void FillEllipse(engine::DrawList& list, engine::Vec2 radii, engine::Color color) {
    std::array<engine::Vec2, kSegments> points;
    for (int i = 0; i < kSegments; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * float(i) / float(kSegments);
        points[std::size_t(i)] = {radii.x * std::cos(a), radii.y * std::sin(a)};
    }
    list.ConvexPolygon(points, color);
}

} // namespace

void GroundEllipse::Draw(engine::DrawList& list, const engine::Affine& view) const {
    const float alpha = fadeWith ? fadeWith->skeleton.Alpha() : 1.0f;
    if (alpha <= 0.0f) return;
    list.SetTransform(view * transform().WorldMatrix());
    // The sum must exceed 1.5: the default black (0) gets no halo, white (3) does.
    const bool bright = color.r + color.g + color.b > 1.5f;
    if (halo > 0.0f && bright) {
        // The halo grows half as much in y to look flat: rimWidth 0.1 and halo 0.4 add 0.5 across
        // but 0.3 down.
        FillEllipse(list, radii + engine::Vec2{rimWidth + halo, rimWidth + halo * 0.5f},
                    color.WithAlpha(0.22f * alpha));
        FillEllipse(list, radii + engine::Vec2{rimWidth + halo * 0.5f, rimWidth + halo * 0.25f},
                    color.WithAlpha(0.35f * alpha));
    }
    if (rimWidth > 0.0f && rim.a > 0.0f)
        FillEllipse(list, radii + engine::Vec2{rimWidth, rimWidth}, rim.WithAlpha(rim.a * alpha));
    FillEllipse(list, radii, color.WithAlpha(color.a * alpha));
}

} // namespace brawler
