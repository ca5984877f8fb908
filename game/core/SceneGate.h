#pragma once
#include <string>

namespace brawler {

// The one way the interface changes scenes. Some scenes of the game are still to
// come; a button that leads to one logs which scene is missing and changes nothing,
// so callers check the result before touching any other state.
class SceneGate {
public:
    // True when the scene is registered; otherwise logs "Scene <name> is not available yet".
    static bool Available(const std::string& name);
    // Loads the scene at the end of the frame; false (logged) when it is missing.
    static bool Load(const std::string& name);
    // Loads the scene in the background; false (logged) when it is missing.
    static bool LoadAsync(const std::string& name);
};

} // namespace brawler
