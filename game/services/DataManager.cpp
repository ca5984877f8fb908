/*
 * Holds the free-video count in memory and mirrors it in the settings. Adding, removing and
 * resetting all pass through Store, which clamps, saves and only then raises the event.
 */
#include "game/services/DataManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"

namespace brawler {

void DataManager::Awake() {
    if (Instance && Instance.Get() != this) {
        // The newcomer leaves before Load, and its OnDestroy keeps Instance, which points to the
        // survivor.
        gameObject().world().Destroy(gameObject());
        return;
    }
    Instance = this;
    gameObject().SetPersistent(true);
    Load();
}

// Read at creation already, so that the offer's first frame sees the stored count.
void DataManager::Start() {
    if (!loaded_) Load();
}

void DataManager::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

void DataManager::Load() {
    const int stored = engine::SettingsStore::Current().GetInt(KEY, initialFreeAdNumber);
    freeAdNumber_ = std::clamp(stored, 0, MAX_FREE_ADS);
    loaded_ = true;
}

void DataManager::Store(int count) {
    freeAdNumber_ = std::clamp(count, 0, MAX_FREE_ADS);
    engine::SettingsStore::Current().SetInt(KEY, freeAdNumber_);
    FreeAdNumberUpdated.Invoke(freeAdNumber_);
}

// The clamp absorbs any excess: 8 plus 5 is stored as 10, and 0 minus 1 as 0.
void DataManager::AddFreeAdNumber(int amount) { Store(freeAdNumber_ + amount); }
void DataManager::RemoveFreeAdNumber(int amount) { Store(freeAdNumber_ - amount); }
void DataManager::ResetFreeAds() { Store(initialFreeAdNumber); }

} // namespace brawler
