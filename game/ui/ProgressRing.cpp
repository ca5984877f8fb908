#include "game/ui/ProgressRing.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/ui/SpritePen.h"

namespace brawler {
namespace {

// Segments of a full turn: smooth at button sizes.
constexpr int kSegments = 72;

} // namespace

ProgressRing::ProgressRing() { raycastTarget = false; }

void ProgressRing::Draw(engine::DrawList& list, const engine::Affine& view) const {
    const engine::Color ink = color * stateTint;
    // Nothing left, nothing drawn: a gift ready to claim shows no ring.
    if (ink.a <= 0.0f || fillAmount <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return;
    list.SetTransform(DrawMatrix(view));
    const engine::Rect r = LocalRect();
    const engine::Vec2 centre = r.Center();
    // The stroke runs inside the rect, so the ring's outer edge is the rect's.
    const float radius = std::min(r.w, r.h) * 0.5f - width * 0.5f;
    list.Ring(centre, radius, width, trackColour);
    const float fill = std::min(fillAmount, 1.0f);
    const int steps = std::max(1, int(float(kSegments) * fill));
    // Drawn every frame: the arc's points live on the stack, never on the heap.
    std::array<engine::Vec2, kSegments + 1> points{};
    for (int i = 0; i <= steps; ++i)
        points[std::size_t(i)] = engine::SpritePen::OnCircle(centre, radius, 360.0f * fill * float(i) / float(steps));
    const std::span<const engine::Vec2> arc(points.data(), std::size_t(steps) + 1);
    list.Polyline(arc, width, ink, false);
    list.Circle(arc.front(), width * 0.5f, ink);
    list.Circle(arc.back(), width * 0.5f, ink);
    list.SetTransform(engine::Affine{});
}

} // namespace brawler
