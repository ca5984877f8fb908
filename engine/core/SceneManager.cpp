#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Frames a background load takes, so that a loading overlay is seen.
constexpr int kAsyncFrames = 12;
} // namespace

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

void SceneManager::Unregister(const std::string& name) { builders_.erase(name); }

bool SceneManager::Has(const std::string& name) { return builders_.count(name) > 0; }

std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> names;
    for (const auto& [name, b] : builders_) names.push_back(name);
    return names;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the game");
        return;
    }
    pending_ = name;
    framesLeft_ = 0;
    progress_ = 0.9f;
}

void SceneManager::LoadSceneAsync(const std::string& name) {
    if (!Has(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the game");
        return;
    }
    pending_ = name;
    framesLeft_ = kAsyncFrames;
    progress_ = 0.0f;
}

void SceneManager::Process(World& world) {
    if (pending_.empty()) return;
    if (framesLeft_ > 0) {
        --framesLeft_;
        progress_ = 0.9f * float(kAsyncFrames - framesLeft_) / float(kAsyncFrames);
        return;
    }
    const std::string name = pending_; // LoadNow clears pending_
    LoadNow(world, name);
}

void SceneManager::LoadNow(World& world, const std::string& name) {
    const auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the game");
        pending_.clear();
        return;
    }
    pending_.clear();
    world.DestroyNonPersistent();
    active_ = name;
    it->second(world);
    world.FlushAwake();
    progress_ = 1.0f;
    ++loads_;
    OnSceneLoaded.Invoke(name);
}

void SceneManager::Reset() {
    pending_.clear();
    active_.clear();
    progress_ = 0.0f;
    framesLeft_ = 0;
    loads_ = 0;
}

} // namespace engine
