/*
 * Builds the skin list from the asset folder and resolves the current skin by looking up a stored
 * ID in it. Only the ID and the lock flags go to the settings store, so the list can be rebuilt
 * without losing the player's choice. Lookups return references into the list, which stay valid
 * only until Load refills it.
 */
#include "game/shop/SkinManager.h"

#include <stdexcept>

#include "engine/core/AssetError.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/store/SettingsStore.h"

namespace brawler {

void SkinManager::Awake() { Load(); }

void SkinManager::Load() {
    skins.clear();
    defaulSkin.reset();
    for (const auto& [path, json] : engine::Resources::LoadFolder(RESOURCE_PATH)) {
        try {
            skins.push_back(SkinInfo::Read(engine::JsonReader(json, path)));
        } catch (const engine::AssetError& e) {
            engine::Log::Error(std::string("Skin asset skipped: ") + e.what());
            continue;
        }
        // This is a copy, apart from the entry in the list; lookups, CurrentSkin's fallback
        // included, search the list and not this member.
        if (skins.back().ID == DEFAULT_SKIN_ID) defaulSkin = skins.back();
    }
    if (!defaulSkin) engine::Log::Error(std::string("Skin catalogue has no skin with ID \"") + DEFAULT_SKIN_ID + "\"");
}

const SkinInfo& SkinManager::CurrentSkin() const {
    const std::string stored = engine::SettingsStore::Current().GetString(CURRENT_SKIN_KEY, DEFAULT_SKIN_ID);
    try {
        return GetSkinInfoBySkinName(stored);
    } catch (const std::out_of_range& e) {
        // With the default itself missing, the fallback below would fail in the same way, so the
        // first exception goes on to the caller.
        if (stored == DEFAULT_SKIN_ID) throw;
        // An old save names a skin that is gone: the player wears the default rather
        // than every figure and the shop failing to open.
        if (reportedMissing_.insert(stored).second) engine::Log::Error(e.what());
        // The stored ID is left as it is, so if its asset returns, the player's choice counts
        // again.
        return GetSkinInfoBySkinName(DEFAULT_SKIN_ID);
    }
}

void SkinManager::CurrentSkin(const SkinInfo* value) {
    // The store is written first because listeners read the current skin back from it.
    StoreCurrentSkin(value);
    OnSkinChanged.Invoke();
}

void SkinManager::StoreCurrentSkin(const SkinInfo* value) {
    engine::SettingsStore::Current().SetString(CURRENT_SKIN_KEY, value ? value->ID : DEFAULT_SKIN_ID);
}

const SkinInfo& SkinManager::GetSkinInfoBySkinName(const std::string& ID) const {
    for (const auto& skin : skins)
        if (skin.ID == ID) return skin;
    throw std::out_of_range("Skin ID:  " + ID + " not exist!!");
}

void SkinManager::UnlockSkin(const SkinInfo& skin) {
    // The catalogue's own entry unlocks: what a caller holds is a view of it.
    for (SkinInfo& entry : skins) {
        if (entry.ID == skin.ID) {
            entry.IsLock(false);
            return;
        }
    }
}

} // namespace brawler
