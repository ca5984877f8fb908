#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Process.h"
#include "engine/core/Vec2.h"

namespace engine {

class GameObject;
class World;

// Object templates (prefabs): builder functions registered under a resource path
// ("Managers/SoundManager"), instantiated by name. Instantiate builds and awakens.
class Templates {
public:
    using Builder = std::function<GameObject&(World&, GameObject* parent)>;

    static void Register(const std::string& path, Builder builder);
    static bool Has(const std::string& path);
    // Null, with an error logged, when no template has that path.
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    static GameObject* Instantiate(const std::string& path, Vec2 position, GameObject* parent = nullptr);
    // Paths of the templates directly in a folder, sorted.
    static std::vector<std::string> InFolder(const std::string& folder);

private:
    struct State {
        std::map<std::string, Builder> builders_;
    };
    static State& S() { return Process::Current().Get<State>(); }
};

} // namespace engine
