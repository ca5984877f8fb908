#include "game/presentation/FogLayer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "game/presentation/StreetNoise.h"
#include "game/presentation/WorldPen.h"

namespace brawler {
namespace {

constexpr float kSpan = 48.0f; // banks wrap round a band wider than the view

} // namespace

void FogLayer::Draw(engine::DrawList& list, const engine::Affine& view) const {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Vec2 cam = camera ? camera->transform().position() : transform().position();
    list.SetTransform(view * engine::Affine::Translate({cam.x, 0.0f}));
    const WorldPen pen(list);
    pen.Haze(-kSpan * 0.5f, kSpan, groundY + 0.3f, 1.6f, colour.WithAlpha(colour.a * 0.9f));
    const float t = float(engine::Time::Now());
    for (int i = 0; i < banks; ++i) {
        const auto k = std::uint32_t(i);
        const float speed = drift * StreetNoise::Range(k, 1, 0.5f, 1.4f);
        // Banks drift at their own speed and lag a little behind the camera, as mist
        // hanging between the viewer and the street does.
        float x = StreetNoise::Range(k, 2, 0.0f, kSpan) + t * speed - cam.x * 0.3f;
        x = std::fmod(std::fmod(x, kSpan) + kSpan, kSpan) - kSpan * 0.5f;
        const float y = i % 3 == 0 ? StreetNoise::Range(k, 3, -1.0f, 1.5f) : StreetNoise::Range(k, 3, groundY - 1.5f, groundY + 1.0f);
        const float w = StreetNoise::Range(k, 4, 4.0f, 8.0f);
        // Nested ellipses of faint mist: thick in the middle, no hard edge.
        for (int layer = 0; layer < 5; ++layer) {
            const float f = 1.0f - 0.18f * float(layer);
            pen.Ellipse({x, y}, w * 0.5f * f, w * 0.14f * f, colour.WithAlpha(colour.a * 0.3f));
        }
    }
}

} // namespace brawler
