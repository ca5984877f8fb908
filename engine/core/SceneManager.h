#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/PerProcess.h"

namespace engine {

class World;

// Scenes registered by name as builder functions. A load (at once or in the
// background) takes effect at the end of the frame: every object not marked to
// survive is disabled and destroyed, then the builder creates the new scene and its
// objects are awoken. An unknown name is logged as an error and changes nothing.
class SceneManager {
public:
    using Builder = std::function<void(World&)>;

private:
    struct State {
        std::map<std::string, Builder> builders_;
        std::string pending_;
        std::string active_;
        float progress_ = 0.0f;
        int framesLeft_ = 0;
        int loads_ = 0;
        Event<const std::string&> OnSceneLoaded;
        Event<const std::string&> OnSceneUnloaded;
    };
    static State& S() { return Process::Current().Get<State>(); }

public:
    static void Register(const std::string& name, Builder builder);
    // Forgets a scene (tests that stand in for one).
    static void Unregister(const std::string& name);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();

    static void LoadScene(const std::string& name);
    // Background load: progress runs from 0 to 1 over a few frames, then the switch.
    static void LoadSceneAsync(const std::string& name);
    static bool IsLoading() { return !S().pending_.empty(); }
    static float LoadProgress() { return S().progress_; }
    static const std::string& ActiveScene() { return S().active_; }
    static int LoadCount() { return S().loads_; }

    // Called by the engine at the end of every frame; performs a due load.
    static void Process(World& world);
    // Loads immediately (the first scene, tests).
    static void LoadNow(World& world, const std::string& name);

    // Raised when a load has torn the old scene down, before the new one is built,
    // with the new one's name: what the old scene left behind is all there is.
    static constexpr PerProcess<&State::OnSceneUnloaded> OnSceneUnloaded{};
    // Raised after a scene has been built and awoken, with its name.
    static constexpr PerProcess<&State::OnSceneLoaded> OnSceneLoaded{};
};

} // namespace engine
