/*
 * Converts between world and canvas coordinates, and keeps a per-process list of enabled cameras
 * that enabling and disabling edit and the main camera is read from.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Process.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

void Forget(std::vector<Ref<Camera>>& cameras, const Camera* camera) {
    std::erase_if(cameras, [camera](const Ref<Camera>& c) { return !c || c.Get() == camera; });
}

const Vec2 kCanvasCentre{Renderer::kReferenceWidth * 0.5f, Renderer::kReferenceHeight * 0.5f};

} // namespace

struct Camera::State {
    // Enabled cameras in the order they were enabled; the last live one is the main one.
    std::vector<Ref<Camera>> enabled;
};

Camera::State& Camera::S() { return Process::Current().Get<State>(); }

// At the default halfHeight of 10 on the 720 pixel canvas: 360 / 10 = 36.
float Camera::PixelsPerUnit() const { return Renderer::kReferenceHeight * 0.5f / SafeHalfHeight(); }

Affine Camera::ViewTransform() const {
    const float ppu = PixelsPerUnit();
    // Applies right to left: camera to origin, rotation undone, scaled with y flipped, moved to
    // the canvas centre. CanvasToWorld inverts these steps, so change both together.
    return Affine::Translate(kCanvasCentre) * Affine::ScaleBy({ppu, -ppu}) *
           Affine::Rotate(-transform().WorldRotation()) * Affine::Translate(-transform().position());
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
    const float ppu = PixelsPerUnit();
    const Vec2 local{(canvas.x - kCanvasCentre.x) / ppu, (kCanvasCentre.y - canvas.y) / ppu};
    return transform().position() + local.Rotated(transform().WorldRotation());
}

Camera* Camera::Main() {
    // Drops dead references only from the end; Forget clears the rest.
    auto& cameras = S().enabled;
    while (!cameras.empty() && !cameras.back()) cameras.pop_back();
    return cameras.empty() ? nullptr : cameras.back().Get();
}

void Camera::OnEnable() {
    // Removing first keeps a camera listed once and moves it to the end.
    Forget(S().enabled, this);
    S().enabled.emplace_back(this);
}

void Camera::OnDisable() { Forget(S().enabled, this); }

} // namespace engine
