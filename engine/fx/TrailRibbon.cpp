/*
 * Records the two blade ends in a queue ordered by time and turns them into a fading strip of
 * quads. LateUpdate() expires samples at the front and adds the newest at the back; Draw() works
 * on a copy, to which it may append the present blade position, so drawing leaves the record
 * alone. A sample's age against lifetime decides both its removal and its alpha.
 */
#include "engine/fx/TrailRibbon.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace engine {

bool TrailRibbon::Ends(Vec2& basePoint, Vec2& tipPoint) const {
    const GameObject* b = base.Get();
    const GameObject* t = tip.Get();
    if (!b || !t) return false;
    basePoint = b->transform().position();
    tipPoint = t->transform().position();
    return true;
}

void TrailRibbon::Forget(double now) {
    while (!samples_.empty() && now - samples_.front().time >= double(lifetime)) samples_.pop_front();
}

void TrailRibbon::LateUpdate() {
    if (!use) {
        samples_.clear();
        return;
    }
    const double now = Time::Now();
    // Comes before the emit test, so the ribbon also shortens after emission has ended.
    Forget(now);
    Vec2 b, t;
    if (!emit || !Ends(b, t)) return;
    // A paused game records no new time: the newest sample just follows the blade.
    if (!samples_.empty() && samples_.back().time == now) samples_.pop_back();
    samples_.push_back({b, t, now});
    while (samples_.size() > std::max<std::size_t>(maxSamples, 2)) samples_.pop_front();
}

void TrailRibbon::Draw(DrawList& list, const Affine& view) const {
    if (!use || samples_.empty() || lifetime <= 0.0f) return;
    const double now = Time::Now();
    std::vector<Sample> points(samples_.begin(), samples_.end());
    Vec2 b, t;
    // A blade that has not moved since the last sample adds no point, which would only make a quad
    // without area.
    if (emit && Ends(b, t) && (b != points.back().base || t != points.back().tip)) points.push_back({b, t, now});
    if (points.size() < 2) return;

    std::vector<DrawList::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(points.size() * 2);
    indices.reserve((points.size() - 1) * 6);
    for (const Sample& s : points) {
        // With lifetime 0.15 a sample 0.05 old keeps two thirds of the colour's alpha.
        const float left = 1.0f - std::clamp(float(now - s.time) / lifetime, 0.0f, 1.0f);
        const Color c = color.WithAlpha(color.a * left);
        vertices.push_back({s.base, c});
        vertices.push_back({s.tip, c});
    }
    // Neighbouring quads share the sample between them: three points give six vertices and two
    // quads, twelve indices.
    for (std::uint32_t i = 0; i + 1 < points.size(); ++i) {
        const std::uint32_t b0 = 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        indices.insert(indices.end(), {b0, t0, t1, b0, t1, b1});
    }
    list.SetTransform(view);
    list.Triangles(vertices, indices);
}

} // namespace engine
