/*
 * Creates objects through builder functions kept by path in the per-process state. Both ways to
 * instantiate look up the path, let the builder make the object in the current world and flush
 * that world's awake list, so an active object has had its Awake before the caller gets it.
 */
#include "engine/core/Templates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Templates::Register(const std::string& path, Builder builder) { S().builders_[path] = std::move(builder); }

bool Templates::Has(const std::string& path) { return S().builders_.count(path) > 0; }

GameObject* Templates::Instantiate(const std::string& path, GameObject* parent) {
    const auto it = S().builders_.find(path);
    if (it == S().builders_.end()) {
        Log::Error("No template at " + path);
        return nullptr;
    }
    World& world = World::Current();
    GameObject& o = it->second(world, parent);
    world.FlushAwake();
    return &o;
}

GameObject* Templates::Instantiate(const std::string& path, Vec2 position, GameObject* parent) {
    // Placed before it wakes, so that its creation sees where it stands.
    const auto it = S().builders_.find(path);
    // The other overload logs the missing path and returns null.
    if (it == S().builders_.end()) return Instantiate(path, parent);
    World& world = World::Current();
    GameObject& o = it->second(world, parent);
    o.transform().SetPosition(position);
    world.FlushAwake();
    return &o;
}

std::vector<std::string> Templates::InFolder(const std::string& folder) {
    std::vector<std::string> out;
    // With the slash, folder "Fx" takes "Fx/A" but not "FxOld/A"; a further slash after the
    // prefix, as in "Fx/Sub/A", means a subfolder and is left out.
    const std::string prefix = folder + "/";
    for (const auto& [path, b] : S().builders_)
        if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos) out.push_back(path);
    return out;
}

} // namespace engine
