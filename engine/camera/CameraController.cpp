/*
 * Moves a camera rig after each frame and drives the zoom of the camera on it or below it.
 * LateUpdate ramps target influences, works out the desired centre, eases base_ towards it and
 * writes base_ plus the summed shakes to the transform, so base_ itself never contains shake. Zoom
 * runs apart from following: two tweens change currentFov_ and size_, and each step writes their
 * combined result to the camera through ApplyZoom.
 */
#include "engine/camera/CameraController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// The clamp to 1..179 degrees keeps the tangent finite and above zero, which FovFactor needs
// because it divides by this result.
float HalfTan(float fovDegrees) {
    const float clamped = std::clamp(fovDegrees, 1.0f, 179.0f);
    return std::tan(clamped * 0.5f * kDegToRad);
}

} // namespace

// Switching on takes the present position as both follow point and rest point, so following starts
// without a jump.
void CameraController::SetFollowing(bool on) {
    if (on == following_) return;
    following_ = on;
    if (on) {
        base_ = transform().position();
        rest_ = base_;
        return;
    }
    // The transform is written only if a shake may have displaced it; otherwise it already stands
    // where following left it.
    if (!shakes_.empty() || shakeOffset_ != Vec2{}) transform().SetPosition(base_);
    shakes_.clear();
    shakeOffset_ = {};
}

void CameraController::AddTarget(Ref<GameObject> target, float influenceX, float influenceY, float duration, Vec2 offset) {
    GameObject* object = target.Get();
    if (!object) return;
    FollowTarget* existing = Find(*object);
    // Adding a known target updates its entry in place and cancels a removal under way. Its ramp
    // is kept, so the influence carries on from its present level instead of restarting at 0.
    FollowTarget& t = existing ? *existing : targets_.emplace_back();
    t.object = target;
    t.influence = {std::max(influenceX, 0.0f), std::max(influenceY, 0.0f)};
    t.offset = offset;
    t.rampSeconds = std::max(duration, 0.0f);
    t.leaving = false;
    if (!existing) t.ramp = t.rampSeconds > 0.0f ? 0.0f : 1.0f;
}

void CameraController::AddTarget(Transform& target, float influenceX, float influenceY, float duration, Vec2 offset) {
    AddTarget(Ref<GameObject>(target.gameObject()), influenceX, influenceY, duration, offset);
}

void CameraController::RemoveTarget(const GameObject& target, float duration) {
    FollowTarget* t = Find(target);
    if (!t) return;
    if (duration <= 0.0f) {
        std::erase_if(targets_, [&target](const FollowTarget& f) { return f.object.Get() == &target; });
        return;
    }
    t->leaving = true;
    // The ramp falls from its present value at 1/duration per second, so a target that is only
    // half ramped in is gone after half the duration.
    t->rampSeconds = duration;
}

// Targets that are still ramping out are counted; those whose object is gone are not, even before
// UpdateRamps erases them.
std::size_t CameraController::TargetCount() const {
    return std::size_t(std::count_if(targets_.begin(), targets_.end(), [](const FollowTarget& t) { return bool(t.object); }));
}

CameraController::FollowTarget* CameraController::Find(const GameObject& object) {
    for (auto& t : targets_)
        if (t.object.Get() == &object) return &t;
    return nullptr;
}

// The camera may sit on a child of the rig (framed above the point it follows).
Camera* CameraController::TheCamera() const { return gameObject().GetInChildren<Camera>(true); }

// Gives 1 until the first zoom. With fov 60 and currentFov_ 90 it is 1 / 0.577, about 1.73, so a
// size of 10 shows as a half height of 17.3.
float CameraController::FovFactor() const { return zoomSynced_ ? HalfTan(currentFov_) / HalfTan(fov) : 1.0f; }

float CameraController::HalfHeight() const {
    if (const Camera* camera = TheCamera()) return camera->halfHeight;
    return size_ * FovFactor();
}

float CameraController::ScreenSizeInWorldUnits() const { return 2.0f * HalfHeight(); }

void CameraController::SyncSizeFromCamera() {
    // Before the first zoom, and between zooms, the camera's own half height rules:
    // anyone may have set it in the meantime.
    const bool zooming = fovTween_.IsActive() || sizeTween_.IsActive();
    if (!zoomSynced_) {
        currentFov_ = fov;
        zoomSynced_ = true;
    }
    if (zooming) return;
    // Dividing the factor out makes the next ApplyZoom reproduce the height the camera has now, so
    // a zoom starts without a jump.
    if (const Camera* camera = TheCamera()) size_ = camera->halfHeight / FovFactor();
}

void CameraController::ApplyZoom() {
    if (Camera* camera = TheCamera()) camera->halfHeight = size_ * FovFactor();
}

Tween CameraController::DollyZoom(float targetFov, float duration, Ease ease) {
    // Must come before Kill, because the sync looks at the running tweens to decide whether size_
    // may be reread from the camera.
    SyncSizeFromCamera();
    fovTween_.Kill();
    fovTween_ = Tweens::Value([this] { return currentFov_; },
                              [this](float f) {
                                  currentFov_ = f;
                                  ApplyZoom();
                              },
                              targetFov, duration)
                    .SetEase(ease)
                    .SetTarget(*this);
    return fovTween_;
}

Tween CameraController::UpdateScreenSize(float targetHalfHeight, float duration, Ease ease) {
    SyncSizeFromCamera();
    sizeTween_.Kill();
    sizeTween_ = Tweens::Value([this] { return size_; },
                               [this](float s) {
                                   size_ = s;
                                   ApplyZoom();
                               },
                               targetHalfHeight, duration)
                     .SetEase(ease)
                     .SetTarget(*this);
    return sizeTween_;
}

void CameraController::Shake(const CameraShake::Settings& settings) {
    if (!following_) return;
    shakes_.emplace_back(settings);
}

void CameraController::UpdateRamps(float dt) {
    // Dead targets go first, since DesiredCentre dereferences the object of every entry left in
    // the list.
    std::erase_if(targets_, [](const FollowTarget& t) { return !t.object; });
    for (auto& t : targets_) {
        // A transition of 0.5 s at dt 0.1 moves the ramp by 0.2 a frame; one without a duration
        // completes in a single step.
        const float step = t.rampSeconds > 0.0f ? dt / t.rampSeconds : 1.0f;
        t.ramp = std::clamp(t.ramp + (t.leaving ? -step : step), 0.0f, 1.0f);
    }
    std::erase_if(targets_, [](const FollowTarget& t) { return t.leaving && t.ramp <= 0.0f; });
}

Vec2 CameraController::DesiredCentre() const {
    // Returns the follow point rather than rest_, so the camera stays where it is once the last
    // target has been erased.
    if (targets_.empty()) return base_;
    Vec2 weight;
    Vec2 pull;
    for (const auto& t : targets_) {
        const Vec2 w = t.influence * t.ramp;
        const Vec2 p = t.object->transform().position() + t.offset;
        weight += w;
        pull += Vec2{w.x * (p.x - rest_.x), w.y * (p.y - rest_.y)};
    }
    // Dividing by at least 1 gives the partial pull. From rest 0, one target at 10 with influence
    // 0.5 yields 5; targets at 10 and 20 with influence 1 each yield 30 / 2 = 15.
    return {rest_.x + pull.x / std::max(weight.x, 1.0f), rest_.y + pull.y / std::max(weight.y, 1.0f)};
}

// A shake that ends in this step contributes zero, so erasing it afterwards causes no jump.
Vec2 CameraController::AdvanceShakes(float dt) {
    Vec2 sum;
    for (auto& s : shakes_) sum += s.Advance(dt);
    std::erase_if(shakes_, [](const CameraShake& s) { return s.Done(); });
    return sum;
}

void CameraController::Awake() { currentFov_ = fov; }

void CameraController::LateUpdate() {
    if (!following_) return;
    const float dt = Time::DeltaTime();
    UpdateRamps(dt);
    const Vec2 desired = DesiredCentre();
    // The exponential makes easing independent of frame rate: two steps of dt / 2 cover the same
    // share of the way as one of dt.
    const float k = smoothness > 0.0f ? 1.0f - std::exp(-dt / smoothness) : 1.0f;
    base_ = desired == base_ ? base_ : Vec2::Lerp(base_, desired, k);
    shakeOffset_ = AdvanceShakes(dt);
    transform().SetPosition(base_ + shakeOffset_);
}

void CameraController::OnDestroy() {
    // The tween callbacks capture this, so they must not run on after the controller is gone.
    fovTween_.Kill();
    sizeTween_.Kill();
}

} // namespace engine
