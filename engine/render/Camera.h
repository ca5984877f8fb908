#pragma once
#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

// The orthographic world camera. Its object's position is the centre of the canvas;
// halfHeight world units reach from there to the top edge, and the width follows the
// 16:9 canvas. World y grows up, canvas y grows down. The most recently enabled camera
// that is still enabled is the main one.
class Camera : public Component {
public:
    float halfHeight = 10.0f;
    Color background = Color::Rgb8(28, 30, 44);

    // World to canvas pixels (1280x720), for world drawables and hit tests.
    Affine ViewTransform() const;
    Vec2 WorldToCanvas(Vec2 world) const { return ViewTransform().Apply(world); }
    Vec2 CanvasToWorld(Vec2 canvas) const;
    float HalfWidth() const { return SafeHalfHeight() * kAspect; }
    float PixelsPerUnit() const;

    static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;

    static constexpr float kAspect = 16.0f / 9.0f;

private:
    // What the class keeps for the whole run.
    struct State;
    static State& S();

    float SafeHalfHeight() const { return halfHeight > 1e-4f ? halfHeight : 1e-4f; }
};

} // namespace engine
