/*
 * Keeps one entry for each object it has spawned, with the template path and whether the object is
 * idle. Spawn wakes the first idle match or builds a new object, and Recycle puts it back to sleep
 * under the same entry. The entries live in the per-process state and own nothing, so those whose
 * object is gone are pruned before use.
 */
#include "engine/fx/ObjectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace engine {

void ObjectPool::Prune() {
    std::erase_if(S().entries_, [](const Entry& e) { return !e.object; });
}

ObjectPool::Entry* ObjectPool::Find(const GameObject& object) {
    for (auto& e : S().entries_)
        if (e.object.Get() == &object) return &e;
    return nullptr;
}

GameObject* ObjectPool::Spawn(const std::string& templatePath, Vec2 position) {
    Prune();
    for (auto& e : S().entries_) {
        if (!e.idle || e.templatePath != templatePath) continue;
        GameObject& o = *e.object;
        // Marked busy before waking, so that an enable hook which spawns the same template gets
        // another object. Such a nested call may grow the vector, so e is not used after
        // SetActive.
        e.idle = false;
        // Placed before it wakes up, so its enable hooks see where it is.
        o.transform().SetPosition(position);
        o.SetActive(true);
        return &o;
    }
    GameObject* made = Templates::Instantiate(templatePath, position);
    // Entered only after the object has awoken; until then Recycle treats it as foreign and
    // destroys it.
    if (made) S().entries_.push_back({Ref<GameObject>(made), templatePath, false});
    return made;
}

void ObjectPool::Recycle(GameObject& object) {
    Entry* e = Find(object);
    if (!e) {
        Log::Warning("ObjectPool: " + object.Name() + " was not spawned by the pool; destroyed");
        object.world().Destroy(object);
        return;
    }
    // A second Recycle does nothing, and so does one made from the object's own disable hooks.
    if (e->idle) return;
    e->idle = true;
    object.SetActive(false);
}

bool ObjectPool::Owns(const GameObject& object) { return Find(object) != nullptr; }

std::size_t ObjectPool::IdleCount(const std::string& templatePath) {
    Prune();
    return std::size_t(std::count_if(S().entries_.begin(), S().entries_.end(), [&templatePath](const Entry& e) {
        return e.idle && e.templatePath == templatePath;
    }));
}

void ObjectPool::Clear() { S().entries_.clear(); }

} // namespace engine
