/*
 * Keeps a table of scene builders by name and at most one pending request. LoadScene and
 * LoadSceneAsync just record the request; Process counts down any wait, then hands the name to
 * LoadNow, which tears down, builds and awakens.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Frames a background load takes, so that a loading overlay is seen.
constexpr int kAsyncFrames = 12;
} // namespace

// Registering a name again replaces its builder.
void SceneManager::Register(const std::string& name, Builder builder) { S().builders_[name] = std::move(builder); }

void SceneManager::Unregister(const std::string& name) { S().builders_.erase(name); }

bool SceneManager::Has(const std::string& name) { return S().builders_.count(name) > 0; }

std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> names;
    for (const auto& [name, b] : S().builders_) names.push_back(name);
    return names;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the game");
        return;
    }
    S().pending_ = name;
    S().framesLeft_ = 0;
    S().progress_ = 0.9f;
}

void SceneManager::LoadSceneAsync(const std::string& name) {
    if (!Has(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the game");
        return;
    }
    // Overwrites any request still waiting, so the last one wins and the countdown restarts.
    S().pending_ = name;
    S().framesLeft_ = kAsyncFrames;
    S().progress_ = 0.0f;
}

void SceneManager::Process(World& world) {
    if (S().pending_.empty()) return;
    if (S().framesLeft_ > 0) {
        --S().framesLeft_;
        // The first call gives 0.9 * 1 / 12 = 0.075 and the twelfth 0.9; the thirteenth loads.
        S().progress_ = 0.9f * float(kAsyncFrames - S().framesLeft_) / float(kAsyncFrames);
        return;
    }
    const std::string name = S().pending_; // LoadNow clears S().pending_
    LoadNow(world, name);
}

void SceneManager::LoadNow(World& world, const std::string& name) {
    const auto it = S().builders_.find(name);
    if (it == S().builders_.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the game");
        S().pending_.clear();
        return;
    }
    // Cleared before any callback runs, so a scene requested during teardown or building stays
    // pending for a later Process.
    S().pending_.clear();
    world.DestroyNonPersistent();
    OnSceneUnloaded.Invoke(name);
    // Set after the unload event, whose listeners still see the previous scene as active, and
    // before the builder runs.
    S().active_ = name;
    it->second(world);
    world.FlushAwake();
    S().progress_ = 1.0f;
    ++S().loads_;
    OnSceneLoaded.Invoke(name);
}

} // namespace engine
