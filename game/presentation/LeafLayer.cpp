/*
 * Computes each leaf's place, turn and flip from game time and its index, so no leaf has stored
 * state and a halted clock freezes them. Sideways the leaves wrap around the camera, while their
 * height is fixed in the world.
 */
#include "game/presentation/LeafLayer.h"

#include <array>
#include <cmath>

#include "engine/core/Color.h"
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
// With kTop this makes a leaf fall from y = 11 to -11 before it starts again at the top.
constexpr float kFall = 22.0f;

const std::array<engine::Color, 4> kColours{engine::Color::Rgb8(236, 120, 48), engine::Color::Rgb8(214, 70, 52),
                                            engine::Color::Rgb8(246, 180, 60), engine::Color::Rgb8(170, 84, 48)};

} // namespace

void LeafLayer::Draw(engine::DrawList& list, const engine::Affine& view) const {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Vec2 cam = camera ? camera->transform().position() : transform().position();
    const float t = float(engine::Time::Now());
    for (int i = 0; i < leaves; ++i) {
        const auto k = std::uint32_t(i);
        const float speed = fallSpeed * StreetNoise::Range(k, 1, 0.7f, 1.3f);
        // The random offset starts each leaf at a different height, so they do not fall as one
        // row.
        const float fallen = std::fmod(t * speed + StreetNoise::Unit(k, 2) * kFall, kFall);
        const float sway = std::sin(t * StreetNoise::Range(k, 3, 0.8f, 1.6f) + 6.28f * StreetNoise::Unit(k, 4));
        // Leaves blow along to the left as they fall, and wrap round the view.
        float x = StreetNoise::Range(k, 5, -kHalfWidth, kHalfWidth) - fallen * 0.6f + sway * 0.9f;
        // x can reach about -34, and fmod keeps the sign of its input, so 60 is added first. -30
        // becomes 30, then 10.
        x = std::fmod(x + 3.0f * kHalfWidth, 2.0f * kHalfWidth) - kHalfWidth;
        const engine::Vec2 at{cam.x + x, kTop - fallen};
        const float size = StreetNoise::Range(k, 6, 0.16f, 0.3f);
        const float turn = sway * 70.0f + t * 40.0f * (k % 2U ? 1.0f : -1.0f);
        // Flipping: the leaf's width shrinks and grows as it turns over.
        const float flip = 0.35f + 0.65f * std::fabs(std::cos(t * 2.0f + float(k)));
        // Each leaf has its own transform and is drawn around the origin. flip runs from 0.35 to
        // 1, so a leaf never vanishes edge on.
        list.SetTransform(view * engine::Affine::TRS(at, turn, {flip, 1.0f}));
        const WorldPen pen(list);
        const engine::Color c = kColours[k % kColours.size()];
        pen.Ellipse({0.0f, 0.0f}, size, size * 0.5f, c);
        pen.Line({-size * 1.2f, 0.0f}, {size * 0.8f, 0.0f}, 0.03f, c.Scaled(0.65f));
    }
}

} // namespace brawler
