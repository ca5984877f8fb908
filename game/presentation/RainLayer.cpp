#include "game/presentation/RainLayer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "game/presentation/StreetNoise.h"
#include "game/presentation/WorldPen.h"

namespace brawler {
namespace {

constexpr float kHalfWidth = 20.0f;
constexpr float kTop = 11.0f;
constexpr float kFall = 24.0f; // from the top of the view to below the road

} // namespace

void RainLayer::Draw(engine::DrawList& list, const engine::Affine& view) const {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Vec2 cam = camera ? camera->transform().position() : transform().position();
    list.SetTransform(view * engine::Affine::Translate({cam.x, 0.0f}));
    const WorldPen pen(list);
    const double t = engine::Time::Now();
    for (int i = 0; i < drops; ++i) {
        const auto k = std::uint32_t(i);
        const float speed = fallSpeed * StreetNoise::Range(k, 1, 0.85f, 1.15f);
        const float phase = StreetNoise::Unit(k, 2);
        const float fallen = float(std::fmod(t * double(speed) / double(kFall) + double(phase), 1.0)) * kFall;
        const float y = kTop - fallen;
        // Each drop lands somewhere between the kerb and the bottom of the screen.
        const float floor = groundY + 0.8f - StreetNoise::Unit(k, 3) * 5.0f;
        const float x0 = StreetNoise::Range(k, 4, -kHalfWidth, kHalfWidth);
        const float x = x0 + wind * fallen - wind * kFall * 0.5f;
        if (y > floor) {
            const float len = StreetNoise::Range(k, 5, 0.6f, 1.2f);
            pen.Line({x, y}, {x - wind * len, y + len}, 0.045f, colour);
        } else if (floor - y < 0.6f) {
            // A splash on the road for the moment after the drop lands.
            const float s = (floor - y) / 0.6f;
            pen.Ellipse({x, floor}, 0.12f + 0.3f * s, 0.04f + 0.06f * s, colour.WithAlpha(colour.a * (1.0f - s)));
        }
    }
}

} // namespace brawler
