/*
 * Paints the sky in coordinates centred on the camera: a flat band below the horizon, two
 * gradients that meet at kMid, then the stars and the sun or moon over them. Draw sets the list's
 * transform before the first shape, and DrawStars and DrawSun rely on it. Star places come from
 * StreetNoise by index, so time changes only their brightness.
 */
#include "game/presentation/SkyLayer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "game/presentation/StreetNoise.h"
#include "game/presentation/WorldPen.h"

namespace brawler {
namespace {

// Reaches past the screen (half 17.8 x 10) for shakes and a zoom-out.
constexpr float kHalfWidth = 21.0f;
constexpr float kBottom = -12.0f;
constexpr float kTop = 12.0f;
constexpr float kHorizon = -1.5f;
constexpr float kMid = 4.0f;

// Without a main camera the layer's own position serves as the centre.
engine::Vec2 CameraPosition(const engine::Transform& fallback) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->transform().position() : fallback.position();
}

} // namespace

void SkyLayer::Draw(engine::DrawList& list, const engine::Affine& view) const {
    list.SetTransform(view * engine::Affine::Translate(CameraPosition(transform())));
    const WorldPen pen(list);
    const float w = 2.0f * kHalfWidth;
    // The extra 0.01 laps under the next band, so rounding leaves no gap between them.
    pen.Box(-kHalfWidth, kBottom, w, kHorizon - kBottom + 0.01f, theme.skyHorizon);
    pen.Gradient(-kHalfWidth, kHorizon, w, kMid - kHorizon + 0.01f, theme.skyHorizon, theme.skyMid);
    pen.Gradient(-kHalfWidth, kMid, w, kTop - kMid, theme.skyMid, theme.skyTop);
    DrawStars(pen);
    DrawSun(pen);
}

void SkyLayer::DrawStars(const WorldPen& pen) const {
    const float t = float(engine::Time::Now());
    for (int i = 0; i < theme.stars; ++i) {
        const auto k = std::uint32_t(i);
        // The second argument picks a separate number for each property of star k.
        const engine::Vec2 at{StreetNoise::Range(k, 1, -kHalfWidth, kHalfWidth), StreetNoise::Range(k, 2, 0.5f, 10.5f)};
        // Runs from 0.1 to 1, so a star dims but does not vanish; speed and phase differ by star.
        const float twinkle = 0.55f + 0.45f * std::sin(t * StreetNoise::Range(k, 3, 1.0f, 3.0f) + 6.28f * StreetNoise::Unit(k, 4));
        const float r = StreetNoise::Range(k, 5, 0.03f, 0.085f);
        pen.Circle(at, r, engine::Color(1.0f, 0.97f, 0.88f, 0.9f * twinkle));
        if (r > 0.07f) pen.Glow(at, r * 4.0f, engine::Color(0.8f, 0.85f, 1.0f, 0.25f * twinkle), 3);
    }
}

void SkyLayer::DrawSun(const WorldPen& pen) const {
    const engine::Vec2 c = theme.sunAt;
    const float r = theme.sunRadius;
    // Drawn first so that the disc covers the middle of the glow.
    pen.Glow(c, r * 5.0f, theme.sunGlow, 30);
    if (!theme.moon) {
        // Low sun: long soft bands of light along the horizon.
        if (c.y < 3.0f) {
            pen.Haze(-kHalfWidth, 2.0f * kHalfWidth, c.y - 0.2f, 1.6f, theme.sunGlow.WithAlpha(0.35f));
        }
        pen.Circle(c, r * 1.12f, theme.sun.WithAlpha(0.35f));
        pen.Circle(c, r, theme.sun);
        pen.Circle(c + engine::Vec2{-r * 0.25f, r * 0.25f}, r * 0.6f, engine::Color(1.0f, 1.0f, 0.95f, 0.35f));
        return;
    }
    pen.Circle(c, r, theme.sun);
    const engine::Color crater = theme.sun.Scaled(0.86f);
    // Offsets and radii are fractions of r, and the farthest crater reaches about 0.63 r, so all
    // four stay on the disc.
    pen.Circle(c + engine::Vec2{-0.35f * r, 0.2f * r}, 0.22f * r, crater);
    pen.Circle(c + engine::Vec2{0.3f * r, -0.3f * r}, 0.16f * r, crater);
    pen.Circle(c + engine::Vec2{0.15f * r, 0.45f * r}, 0.1f * r, crater);
    pen.Circle(c + engine::Vec2{-0.1f * r, -0.5f * r}, 0.12f * r, crater);
}

} // namespace brawler
