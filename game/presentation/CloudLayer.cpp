/*
 * Draws a tile of clouds whose places follow from game time alone, with no stored positions. Draw
 * spaces the clouds over the tile, shifts them all by the same drift and wraps those past the
 * right edge; DrawCloud builds each from overlapping circles and ellipses. Tiles join only while
 * they share seed, theme, width and drift.
 */
#include "game/presentation/CloudLayer.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "game/presentation/StreetNoise.h"
#include "game/presentation/WorldPen.h"

namespace brawler {

void CloudLayer::Draw(engine::DrawList& list, const engine::Affine& view) const {
    if (!WorldPen::OnScreen(transform().position().x, tileWidth * 0.5f)) return;
    list.SetTransform(view * transform().WorldMatrix());
    const WorldPen pen(list);
    const float half = tileWidth * 0.5f;
    // Worked out in double so that long sessions still drift smoothly. At 0.25 a second a 36-unit
    // tile repeats every 144 seconds.
    const float shift = float(std::fmod(engine::Time::Now() * double(drift), double(tileWidth)));
    for (int i = 0; i < theme.clouds; ++i) {
        const auto k = std::uint32_t(i) + seed * 101U;
        // Spread evenly, jittered, so the clouds never bunch up.
        const float base = -half + tileWidth * (float(i) + StreetNoise::Range(k, 1, 0.1f, 0.7f)) / float(theme.clouds);
        float x = base + shift;
        // One subtraction is enough, as both base and shift stay within one tile: 10 + 20 = 30
        // becomes -6.
        if (x >= half) x -= tileWidth;
        const float y = StreetNoise::Range(k, 2, 3.2f, 8.6f);
        DrawCloud(pen, {x, y}, StreetNoise::Range(k, 3, 0.75f, 1.5f), k);
    }
}

void CloudLayer::DrawCloud(const WorldPen& pen, engine::Vec2 at, float scale, unsigned k) const {
    // Four to six, so the division by puffs - 1 is never by zero.
    const int puffs = 4 + int(StreetNoise::Hash(k, 9) % 3U);
    const float width = 3.2f * scale;
    // The shaded underside first, then the lit puffs over it.
    pen.Ellipse({at.x, at.y - 0.15f * scale}, width * 0.55f, 0.42f * scale, theme.cloudShade);
    for (int p = 0; p < puffs; ++p) {
        const float u = float(p) / float(puffs - 1);
        const float px = at.x - width * 0.45f + u * width * 0.9f;
        const float bump = std::sin(u * std::numbers::pi_v<float>);
        // The sine makes the middle puffs largest: the factor is 0.45 at the ends and 1 at the
        // centre.
        const float r = (0.45f + 0.55f * bump) * scale * StreetNoise::Range(k, 20U + unsigned(p), 0.8f, 1.1f);
        pen.Circle({px, at.y + r * 0.55f}, r, theme.cloud);
    }
    pen.Ellipse({at.x, at.y + 0.05f * scale}, width * 0.5f, 0.3f * scale, theme.cloud);
}

} // namespace brawler
