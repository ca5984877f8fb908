#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

// A behaviour attached to a game object. Hooks, in the order the world calls them:
//   Awake      once, when the object is created (after its builder has set it up)
//   OnEnable   each time it becomes enabled and its object active (right after Awake too)
//   Start      once, before its first Update
//   Update     every frame while enabled and active
//   (routines of all components advance after all Updates, then tweens)
//   LateUpdate every frame, after all of the above
//   OnDisable  when switched off, deactivated, or before OnDestroy
//   OnDestroy  once, at the end of the frame in which it was destroyed
// Objects created during a frame get Awake/OnEnable at once and Start next frame.
// A component that keeps the empty Update or LateUpdate is left out of that pass
// once the empty one has run (so an override must not call the empty one itself).
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, and the object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Timed routines owned by this component; stopped when it is disabled or destroyed.
    void StartRoutine(Routine routine);
    void StopAllRoutines();
    // Runs action once after delay seconds of game time, as a routine of this component.
    void Schedule(float delay, std::function<void()> action);
    std::size_t RoutineCount() const { return routines_.size() + incoming_.size(); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    void TickRoutines(float scaledDt, float unscaledDt);
    void Attach(GameObject& owner) { owner_ = &owner; }

    GameObject* owner_ = nullptr;     // the owning object outlives its components
    std::vector<Routine> routines_;
    std::vector<Routine> stopped_;    // stopped while one of them was running; freed after
    std::vector<Routine> incoming_;   // started while ticking; joins after the tick
    bool ticking_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;               // OnEnable called without a matching OnDisable
    bool destroyPending_ = false;
    bool updates_ = true;             // false once the empty Update ran
    bool lateUpdates_ = true;         // false once the empty LateUpdate ran
};

} // namespace engine
