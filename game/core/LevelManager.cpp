/*
 * Keeps level progress in the settings store and clamps it on every read, so callers get a
 * playable level whatever is stored. The chosen level is read against the current one, which a win
 * raises through UnlockUpTo.
 */
#include "game/core/LevelManager.h"

#include <algorithm>

#include "engine/store/SettingsStore.h"

namespace brawler {
namespace {
constexpr const char* kCurrentKey = LevelManager::CURRENT_LEVEL_KEY;
constexpr const char* kChoiceKey = "LevelManager_ChoiceLevel";
} // namespace

int LevelManager::CurrentLevel() {
    return std::clamp(engine::SettingsStore::Current().GetInt(kCurrentKey, 1), 1, MaxLevel);
}

void LevelManager::CurrentLevel(int v) {
    if (v <= MaxLevel) engine::SettingsStore::Current().SetInt(kCurrentKey, v);
}

int LevelManager::ChoiceLevel() {
    const int chosen = S().chosen ? *S().chosen : engine::SettingsStore::Current().GetInt(kChoiceKey, 1);
    // A choice of 12 reads as 9 while only 9 is unlocked.
    return std::clamp(chosen, 1, CurrentLevel());
}

void LevelManager::ChoiceLevel(int v) {
    const int chosen = v <= MaxLevel ? v : MaxLevel;
    S().chosen = chosen;
    engine::SettingsStore::Current().SetInt(kChoiceKey, chosen);
    ChoiceLevelChanged.Invoke(ChoiceLevel());
}

void LevelManager::UnlockAfterWin(int level) {
    // Winning 7 with 7 unlocked opens 8, with 5 unlocked nothing changes, and a win of 50 stays at
    // 50.
    if (CurrentLevel() >= level) UnlockUpTo(level + 1);
}

void LevelManager::UnlockUpTo(int v) {
    const int level = std::clamp(v, 1, MaxLevel);
    // Read and raised in one transaction: another copy of the game raising it further
    // in between must not be taken back.
    engine::SettingsStore::Current().Transact([level] {
        if (CurrentLevel() < level) CurrentLevel(level);
        return true;
    });
}

} // namespace brawler
