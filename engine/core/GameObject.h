#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

// An object of the scene: a name, a transform, an active switch, a parent and
// children, and components. Owned by the World; destroy it with World::Destroy.
class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    GameObject* Parent() const { return parent_; }
    // Reparents; keeps the local transform (the layout of the new parent applies).
    void SetParent(GameObject* parent);
    const std::vector<GameObject*>& Children() const { return children_; }
    GameObject* Child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    // First descendant (depth first) with that name, or null.
    GameObject* FindChild(const std::string& name) const;

    // Survives scene loads.
    void SetPersistent(bool on) { persistent_ = on; }
    bool Persistent() const;
    // Keeps running while the world is paused (what pauses the game runs so; its
    // children too).
    void SetRunsWhilePaused(bool on);
    bool RunsWhilePaused() const;

    template <class T, class... A>
    T& Add(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        AddComponent(std::move(c));
        return ref;
    }
    template <class T>
    T* Get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
        return nullptr;
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = Get<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        for (auto* ch : children_) ch->GetAllInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;
    friend class Component;
    void AddComponent(std::unique_ptr<Component> c);
    void PropagateActive(bool wasActive);
    // Recomputes the cached activeInHierarchy of this object and its descendants.
    void RefreshActive();

    World* world_;
    std::string name_;
    Transform transform_;
    GameObject* parent_ = nullptr;          // non-owning; the world keeps links consistent
    std::vector<GameObject*> children_;     // non-owning
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool runsWhilePaused_ = false;
    bool awoken_ = false;
    bool destroyPending_ = false;
    std::uint64_t serial_ = 0;
};

} // namespace engine
