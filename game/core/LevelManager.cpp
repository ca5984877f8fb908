#include "game/core/LevelManager.h"

#include "engine/store/SettingsStore.h"

namespace brawler {
namespace {
constexpr const char* kCurrentKey = "LevelManager_CurrentLevel";
constexpr const char* kChoiceKey = "LevelManager_ChoiceLevel";
} // namespace

int LevelManager::CurrentLevel() { return engine::SettingsStore::Current().GetInt(kCurrentKey, 1); }

void LevelManager::CurrentLevel(int v) {
    if (v <= MaxLevel) engine::SettingsStore::Current().SetInt(kCurrentKey, v);
}

int LevelManager::ChoiceLevel() { return engine::SettingsStore::Current().GetInt(kChoiceKey, 1); }

void LevelManager::ChoiceLevel(int v) {
    const int stored = v <= MaxLevel ? v : MaxLevel;
    engine::SettingsStore::Current().SetInt(kChoiceKey, stored);
    ChoiceLevelChanged.Invoke(stored);
}

} // namespace brawler
