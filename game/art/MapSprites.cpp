/*
 * Paints the level map's three nodes at whatever size the pen's frame has. All of them share
 * PaintNode, which stacks ever smaller discs; the locked node then adds a lock on top, and the
 * boss node puts spikes behind the plate and a skull in front.
 */
#include "game/art/MapSprites.h"

#include <algorithm>

#include "engine/ui/IconSprites.h"
#include "engine/ui/SpritePalette.h"
#include "engine/ui/SpritePen.h"
#include "game/art/RewardSprites.h"

namespace brawler {
namespace {

using engine::Color;
using engine::Rect;
using engine::Sprite;
using engine::SpritePen;
using engine::Vec2;
using P = engine::SpritePalette;

// A round plate: dark rim, a white ring, a shaded lower edge, the face and a shine.
void PaintNode(const SpritePen& pen, Color face, float ring) {
    const Rect r = pen.Frame();
    const Vec2 c = r.Center();
    const float radius = std::min(r.w, r.h) * 0.5f;
    pen.Circle(c, radius, P::kInk);
    // A ring of 0 replaces the white band with one in the face's rim colour.
    pen.Circle(c, radius * (1.0f - 0.07f), ring > 0 ? P::kWhite : P::Rim(face));
    // The band is at least 6% of the radius: ring 0.1 leaves a face of 0.83 radius, ring 0 one of
    // 0.87.
    const float inner = radius * (1.0f - 0.07f - std::max(ring, 0.06f));
    pen.Circle(c, inner, P::Shade(face));
    // Raised by 7% and shrunk to 93%, this disc touches the top of the shaded one, so the shade
    // shows only as a crescent that is thickest below.
    pen.Circle({c.x, c.y - inner * 0.07f}, inner * 0.93f, face);
    const float w = inner * 1.0f, h = inner * 0.36f;
    pen.RoundedRect({c.x - w * 0.5f, c.y - inner * 0.78f, w, h}, h * 0.5f, P::kShine);
}

void PaintLevelNode(const SpritePen& pen) {
    PaintNode(pen, P::kBlue, 0.1f);
}

void PaintLockedNode(const SpritePen& pen) {
    PaintNode(pen, Color::Rgb8(96, 102, 120), 0.0f);
    const Rect r = pen.Frame();
    engine::IconSprites::PaintLock(pen.Sub(Rect::FromCenter(r.Center(), {r.w * 0.5f, r.h * 0.5f})));
}

void PaintBossNode(const SpritePen& pen) {
    const Rect r = pen.Frame();
    const Vec2 c = r.Center();
    const float radius = std::min(r.w, r.h) * 0.5f;
    // A crown of spikes around the plate marks the boss.
    for (int i = 0; i < 8; ++i) {
        const float a = 45.0f * float(i);
        const Vec2 spike[3] = {SpritePen::OnCircle(c, radius * 0.55f, a - 22.0f), SpritePen::OnCircle(c, radius, a),
                               SpritePen::OnCircle(c, radius * 0.55f, a + 22.0f)};
        pen.Polygon(spike, P::kInk);
        const Vec2 inner[3] = {SpritePen::OnCircle(c, radius * 0.58f, a - 16.0f),
                               SpritePen::OnCircle(c, radius * 0.9f, a),
                               SpritePen::OnCircle(c, radius * 0.58f, a + 16.0f)};
        pen.Polygon(inner, P::kGold);
    }
    // The plate's radius is 0.7 of the node's, so it hides the spike bases at 0.55 and leaves the
    // tips showing. It has to be painted after them.
    PaintNode(pen.Sub(Rect::FromCenter(c, {radius * 1.4f, radius * 1.4f})), P::kRed, 0.09f);
    RewardSprites::PaintSkull(pen.Sub(Rect::FromCenter({c.x, c.y + radius * 0.02f}, {radius * 0.84f, radius * 0.84f})));
}

} // namespace

std::vector<Sprite> MapSprites::Make() {
    std::vector<Sprite> out;
    out.emplace_back("level_node", PaintLevelNode);
    out.emplace_back("level_locked", PaintLockedNode);
    out.emplace_back("boss_node", PaintBossNode);
    return out;
}

} // namespace brawler
