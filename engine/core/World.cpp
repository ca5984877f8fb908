#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Process.h"
#include "engine/core/Time.h"

namespace engine {
struct World::State {
    World* running = nullptr;
};

World::State& World::S() { return Process::Current().Get<State>(); }

World::World() { S().running = this; }

World::~World() {
    Clear();
    if (S().running == this) S().running = nullptr;
}

World& World::Current() {
    World* const world = S().running;
    if (!world) throw std::logic_error("no world is running");
    return *world;
}

bool World::HasCurrent() { return S().running != nullptr; }

GameObject& World::Create(const std::string& name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, name));
    GameObject& o = *objects_.back();
    MembersChanged();
    o.serial_ = nextSerial_++;
    if (parent) o.SetParent(parent);
    pendingAwake_.push_back(&o);
    return o;
}

void World::FlushAwake() {
    // Awaking may create more objects; they join the same flush.
    for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
        GameObject* o = pendingAwake_[i];
        // A parent awakens its active children itself, so a child created in the same batch is
        // already awoken when its own entry comes up. An object that is inactive now drops off the
        // list without its Awake.
        if (!o->awoken_ && !o->destroyPending_ && o->activeInHierarchy()) AwakeObject(*o);
    }
    pendingAwake_.clear();
}

void World::AwakeObject(GameObject& o) {
    if (o.awoken_) return;
    o.awoken_ = true;
    MembersChanged();
    // Awake every component first, then enable them, as a freshly loaded object does.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.awoken_) continue;
        c.awoken_ = true;
        c.Awake();
        if (c.enabled_ && !c.destroyPending_ && o.activeInHierarchy()) CallEnable(c);
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) {
        GameObject* ch = o.children_[i];
        if (ch->activeInHierarchy()) AwakeObject(*ch);
    }
}

void World::CallEnable(Component& c) {
    // live_ keeps the hooks paired: there is no second OnEnable without an OnDisable between, and
    // no OnDisable for a component that was not enabled.
    if (c.live_) return;
    c.live_ = true;
    c.OnEnable();
}

void World::CallDisable(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    c.StopAllRoutines();
    c.OnDisable();
}

void World::Destroy(GameObject& object) {
    if (object.destroyPending_) return;
    MarkDestroy(object);
    destroyQueued_ = true;
}

void World::MarkDestroy(GameObject& o) {
    o.destroyPending_ = true;
    MembersChanged();
    for (GameObject* ch : o.children_) MarkDestroy(*ch);
}

void World::Destroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    MembersChanged();
    pendingComponentDestroy_.push_back(&component);
    destroyQueued_ = true;
}

void World::Unlink(GameObject& o) {
    if (o.parent_) std::erase(o.parent_->children_, &o);
    o.parent_ = nullptr;
    o.transform_.Reparented(nullptr);
    for (GameObject* ch : o.children_) {
        ch->parent_ = nullptr;
        ch->transform_.Reparented(nullptr);
        ch->RefreshActive();
    }
    o.children_.clear();
}

void World::DestroyNow(GameObject& o) {
    for (auto& c : o.components_) CallDisable(*c);
    // A separate pass, so that every component of the object is disabled before the first
    // OnDestroy. One that never awoke gets no OnDestroy.
    for (auto& c : o.components_)
        if (c->awoken_) c->OnDestroy();
    for (auto& c : o.components_) c->Kill();
    o.Kill();
}

void World::FlushDestroy() {
    while (destroyQueued_) {
        destroyQueued_ = false;
        MembersChanged();
        // Components destroyed on their own.
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (Component* c : comps) {
            CallDisable(*c);
            if (c->awoken_) c->OnDestroy();
            c->Kill();
            auto& list = c->owner_->components_;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        // Whole objects: disable all, then destroy all, then free.
        std::vector<GameObject*> doomed;
        for (const auto& o : objects_)
            if (o->destroyPending_ && o->IsAlive()) doomed.push_back(o.get());
        for (GameObject* o : doomed)
            for (auto& c : o->components_) CallDisable(*c);
        for (GameObject* o : doomed) DestroyNow(*o);
        for (GameObject* o : doomed) Unlink(*o);
        std::erase_if(pendingAwake_, [](GameObject* o) { return o->destroyPending_; });
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->IsAlive(); });
    }
}

// Frees at once, so it belongs outside Step, whose live_ list holds raw component pointers. Marks
// also reach children: a persistent object below one that is not goes with it.
void World::DestroyNonPersistent() {
    for (const auto& o : objects_)
        if (!o->Persistent()) MarkDestroy(*o);
    destroyQueued_ = true;
    FlushDestroy();
}

void World::Clear() {
    for (const auto& o : objects_) MarkDestroy(*o);
    destroyQueued_ = true;
    FlushDestroy();
    pendingAwake_.clear();
}

GameObject* World::Find(const std::string& name, bool includeInactive) const {
    for (const auto& o : objects_)
        if (!o->destroyPending_ && o->name_ == name && (includeInactive || o->activeInHierarchy())) return o.get();
    return nullptr;
}

// Component::IsActiveAndEnabled, inlined for the frame's passes over every component.
bool World::Runs(const Component& c) {
    return c.enabled_ && !c.destroyPending_ && c.owner_ && c.owner_->activeInHierarchy();
}

void World::RebuildLive(bool paused) {
    live_.clear();
    updating_.clear();
    lateUpdating_.clear();
    liveUnstarted_ = false;
    for (const auto& o : objects_) {
        if (o->destroyPending_ || !o->activeInHierarchy()) continue;
        if (paused && !o->RunsWhilePaused()) continue;
        for (const auto& c : o->components_) {
            if (!c->awoken_ || !Runs(*c)) continue;
            live_.push_back(c.get());
            if (c->updates_) updating_.push_back(c.get());
            if (c->lateUpdates_) lateUpdating_.push_back(c.get());
            if (!c->started_) liveUnstarted_ = true;
        }
    }
    liveMembers_ = members_;
    livePaused_ = paused;
    tickingStale_ = true;
}

void World::TickRoutinesOf(Component& c, float dt, float unscaledDt) {
    if (c.RoutineCount() > 0 && Runs(c)) c.TickRoutines(dt, unscaledDt);
}

void World::TickRoutines(float dt, float unscaledDt) {
    // Most components never start a routine: they are not even asked.
    if (tickingStale_ || tickingStarts_ != routineStarts_) {
        ticking_.clear();
        for (std::size_t i = 0; i < live_.size(); ++i)
            if (live_[i]->RoutineCount() > 0) ticking_.push_back(i);
        tickingStarts_ = routineStarts_;
        tickingStale_ = false;
    }
    for (const std::size_t i : ticking_) {
        TickRoutinesOf(*live_[i], dt, unscaledDt);
        if (tickingStarts_ != routineStarts_) {
            // A routine started one, perhaps of a component further on that had none:
            // the rest of the frame's components are all asked, as they come.
            for (std::size_t j = i + 1; j < live_.size(); ++j) TickRoutinesOf(*live_[j], dt, unscaledDt);
            return;
        }
    }
}

void World::Step(float unscaledDt) {
    inFrame_ = true;
    const bool paused = Paused();
    const float dt = paused ? 0.0f : unscaledDt * Time::TimeScale();
    FlushAwake();
    // The components live when the frame begins take part in it; ones created or
    // switched on during the frame join the next. Each phase re-checks its component,
    // since an earlier call may have switched it off. Most frames nothing is created,
    // destroyed or switched on or off, and last frame's list stands.
    if (liveMembers_ != members_ || livePaused_ != paused) RebuildLive(paused);
    // Once every component of the list has started, the Start pass has nothing to do
    // until the list changes: starting changes nothing else.
    if (liveUnstarted_) {
        for (Component* c : live_)
            if (!c->started_ && Runs(*c)) {
                c->started_ = true;
                c->Start();
            }
        liveUnstarted_ = false;
    }
    for (Component* c : updating_)
        if (c->started_ && Runs(*c)) c->Update();
    TickRoutines(dt, unscaledDt);
    if (afterRoutines_) afterRoutines_(dt, paused ? 0.0f : unscaledDt);
    for (Component* c : lateUpdating_)
        if (c->started_ && Runs(*c)) c->LateUpdate();
    FlushAwake();
    FlushDestroy();
    inFrame_ = false;
}

} // namespace engine
