#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Every live game object of the running game, the loaded scene's and the survivors
// of earlier scenes. Runs the lifecycle hooks in their documented order and defers
// destruction to the end of the frame. There is one current world (World::Current()).
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // A new object, awoken at the next Flush (builders flush when they return).
    GameObject& Create(const std::string& name, GameObject* parent = nullptr);
    // Awake + OnEnable for every object created since the last flush, in creation order.
    void FlushAwake();
    // Deferred: the object (and its children) goes at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Immediate destruction of everything (shutdown and tests): OnDisable, OnDestroy.
    void Clear();
    // Destroys (at once) every object not marked persistent; used by scene loads.
    void DestroyNonPersistent();

    // One frame: Start, Update, routines, tweens (hook), LateUpdate, deferred destroys.
    // While the world is paused only objects that run while paused take part, and the
    // tweens hear a frame of no time: the rest stands as it was, to go on where it was.
    void Step(float unscaledDt);

    // Pauses nest: each Pause is undone by one Resume (a full-screen advertisement
    // pauses the game behind it while it is up, as a phone does for another app).
    void Pause() { ++pauses_; }
    void Resume() { if (pauses_ > 0) --pauses_; }
    bool Paused() const { return pauses_ > 0; }

    // Queries over live objects (active ones unless includeInactive).
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_)
            if (!o->destroyPending_ && (includeInactive || o->activeInHierarchy()))
                if (auto* t = o->template Get<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (!o->destroyPending_ && (includeInactive || o->activeInHierarchy()))
                for (const auto& c : o->Components())
                    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    GameObject* Find(const std::string& name, bool includeInactive = false) const;
    std::size_t ObjectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

    // Per-frame hooks run by Step after routines (tweens register here).
    void SetAfterRoutinesHook(std::function<void(float scaledDt, float unscaledDt)> hook) { afterRoutines_ = std::move(hook); }
    // Frame phase currently running, for diagnostics.
    bool InFrame() const { return inFrame_; }

private:
    // The world running now (the current one).
    struct State;
    static State& S();

    static bool Runs(const Component& c);
    friend class GameObject;
    friend class Component;
    void AwakeObject(GameObject& o);
    void CallEnable(Component& c);
    void CallDisable(Component& c);
    void MarkDestroy(GameObject& o);
    void DestroyNow(GameObject& o);
    void FlushDestroy();
    void Unlink(GameObject& o);
    void MembersChanged() { ++members_; }
    void RoutineStarted() { ++routineStarts_; }
    void RebuildLive(bool paused);
    void TickRoutines(float dt, float unscaledDt);
    void TickRoutinesOf(Component& c, float dt, float unscaledDt);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> pendingAwake_;
    std::vector<Component*> live_;      // this frame's components; valid until FlushDestroy
    std::vector<Component*> updating_;  // those of live_ with an Update of their own
    std::vector<Component*> lateUpdating_; // and with a LateUpdate of their own
    bool liveUnstarted_ = false;        // some of live_ have not started
    // Where in live_ the components with routines were when it was last looked, and
    // how many routines had been started by then: one started since may belong to a
    // component the list does not have.
    std::vector<std::size_t> ticking_;
    std::uint64_t routineStarts_ = 0;
    std::uint64_t tickingStarts_ = 0;
    bool tickingStale_ = true;
    // Counts every change that can add to or take from live_ (an object created,
    // woken, switched on or off, moved, destroyed; a component added, switched,
    // destroyed); live_ is rebuilt when it has moved on since, or the pause changed.
    std::uint64_t members_ = 0;
    std::uint64_t liveMembers_ = ~std::uint64_t(0);
    bool livePaused_ = false;
    std::vector<Component*> pendingComponentDestroy_;
    std::function<void(float, float)> afterRoutines_;
    std::uint64_t nextSerial_ = 1;
    bool inFrame_ = false;
    bool destroyQueued_ = false;
    int pauses_ = 0;
};

} // namespace engine
