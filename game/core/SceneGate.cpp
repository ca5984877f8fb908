/*
 * Asks SceneManager for the name before either kind of load, so a missing scene ends in a logged
 * error and false, with no load started.
 */
#include "game/core/SceneGate.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace brawler {

bool SceneGate::Available(const std::string& name) {
    if (engine::SceneManager::Has(name)) return true;
    engine::Log::Error("Scene " + name + " is not available yet");
    return false;
}

bool SceneGate::Load(const std::string& name) {
    if (!Available(name)) return false;
    engine::SceneManager::LoadScene(name);
    return true;
}

bool SceneGate::LoadAsync(const std::string& name) {
    if (!Available(name)) return false;
    engine::SceneManager::LoadSceneAsync(name);
    return true;
}

} // namespace brawler
