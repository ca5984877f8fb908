#pragma once
#include <cstddef>
#include <vector>

#include "engine/camera/CameraShake.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class Camera;
class GameObject;

// The 2D camera rig, on the object of an engine::Camera or on a parent of it (whose
// zoom it then drives). While following is on it
// moves the camera, after every frame's updates, towards the weighted centre of its
// targets (eased by `smoothness`) and adds the offset of any running shakes on top.
// While following is off it changes nothing: no follow, and shakes asked for then
// are dropped. Switching it off mid-shake puts the camera back on its follow point.
//
// Targets: each pulls the camera with a per-axis influence that ramps in from 0
// over its transition time. On an axis whose influences add up to 1 or more the
// camera goes to their weighted centre; below 1 it stays part-way between its rest
// point (where it was when following began) and that centre. With no targets the
// camera stays put.
//
// Zoom: the camera is orthographic, so the field of view only scales the view:
// halfHeight = size × tan(fov / 2) / tan(initialFov / 2), where size is the half
// height set by UpdateScreenSize and initialFov is `fov` as authored. DollyZoom
// tweens the field of view, UpdateScreenSize the size; both may run together and
// work whether or not following is on.
class CameraController : public Component {
public:
    float smoothness = 0.12f; // seconds to cover ~63 % of the way; 0 snaps
    float fov = 60.0f;        // authored field of view, degrees

    void SetFollowing(bool on);
    bool Following() const { return following_; }

    void AddTarget(Ref<GameObject> target, float influenceX = 1.0f, float influenceY = 1.0f, float duration = 0.0f,
                   Vec2 offset = {});
    void AddTarget(Transform& target, float influenceX = 1.0f, float influenceY = 1.0f, float duration = 0.0f,
                   Vec2 offset = {});
    // Ramps the target's influence out over duration, then forgets it.
    void RemoveTarget(const GameObject& target, float duration = 0.0f);
    std::size_t TargetCount() const;

    Tween DollyZoom(float targetFov, float duration, Ease ease);
    Tween UpdateScreenSize(float targetHalfHeight, float duration, Ease ease);
    // Full height of the view in world units.
    float ScreenSizeInWorldUnits() const;
    float CurrentFov() const { return currentFov_; }

    void Shake(const CameraShake::Settings& settings);
    bool IsShaking() const { return !shakes_.empty(); }
    Vec2 ShakeOffset() const { return shakeOffset_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct FollowTarget {
        Ref<GameObject> object;
        Vec2 influence;
        Vec2 offset;
        float rampSeconds = 0.0f;
        float ramp = 0.0f;      // 0..1 of the influence in effect
        bool leaving = false;   // ramping out
    };

    Camera* TheCamera() const;
    float FovFactor() const;
    float HalfHeight() const;
    void SyncSizeFromCamera();
    void ApplyZoom();
    void UpdateRamps(float dt);
    Vec2 DesiredCentre() const;
    Vec2 AdvanceShakes(float dt);
    FollowTarget* Find(const GameObject& object);

    std::vector<FollowTarget> targets_;
    std::vector<CameraShake> shakes_;
    Vec2 base_;          // follow point, without the shake
    Vec2 rest_;          // where following began
    Vec2 shakeOffset_;
    float size_ = 10.0f; // half height at the authored field of view
    float currentFov_ = 60.0f;
    bool zoomSynced_ = false;
    bool following_ = false;
    Tween fovTween_;
    Tween sizeTween_;
};

} // namespace engine
