#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Process.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {

class GameObject;

// Reuses template instances (effects, follow-up objects) instead of building new
// ones. Spawn takes an idle object of the template or instantiates one through
// engine::Templates; Recycle switches an object off and keeps it for the next Spawn.
// The pool holds weak references only: pooled objects belong to their scene and go
// with it, and the pool forgets them.
class ObjectPool {
public:
    // Null (with the template error logged) when no template has that path.
    static GameObject* Spawn(const std::string& templatePath, Vec2 position);
    // An object the pool did not spawn is destroyed instead (with a warning).
    static void Recycle(GameObject& object);
    static bool Owns(const GameObject& object);
    // Idle objects of a template waiting for reuse.
    static std::size_t IdleCount(const std::string& templatePath);
    // Forgets every object (they stay in the world as they are).
    static void Clear();

private:
    struct Entry {
        Ref<GameObject> object;
        std::string templatePath;
        bool idle = false;
    };

    static Entry* Find(const GameObject& object);
    static void Prune();

    struct State {
        std::vector<Entry> entries_;
    };
    static State& S() { return Process::Current().Get<State>(); }
};

} // namespace engine
