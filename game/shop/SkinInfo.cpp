/*
 * Parses one skin asset and tells whether that skin is locked or current. The lock is read from
 * the settings store by ID on each call, so copies of a skin share one lock state.
 */
#include "game/shop/SkinInfo.h"

#include "engine/core/JsonReader.h"
#include "engine/store/SettingsStore.h"
#include "game/shop/SkinManager.h"

namespace brawler {

// A key never written reads as 1, so an unbought skin is locked if InitLock is true. With InitLock
// false the result is false whatever the store holds.
bool SkinInfo::IsLock() const { return engine::SettingsStore::Current().GetInt(LockKey(), 1) == 1 && InitLock; }

void SkinInfo::IsLock(bool locked) { engine::SettingsStore::Current().SetInt(LockKey(), locked ? 1 : 0); }

bool SkinInfo::IsCurrent() const {
    const SkinManager* manager = SkinManager::Instance();
    return manager && ID == manager->CurrentSkin().ID;
}

SkinInfo SkinInfo::Read(const engine::JsonReader& json) {
    SkinInfo skin;
    skin.ID = json.Get<std::string>("ID");
    // The ID completes the key built by LockKey, so an empty one would leave the bare prefix
    // "SKIN_".
    if (skin.ID.empty()) json.Fail("ID", "must not be empty");
    skin.Icon = json.Get<std::string>("Icon", "");
    skin.Icon_Lock = json.Get<std::string>("Icon_Lock", "");
    skin.Icon_Select = json.Get<std::string>("Icon_Select", "");
    skin.InitLock = json.Get<bool>("InitLock", true);
    skin.DisplayName = json.Get<std::string>("DisplayName", "");
    skin.SkinName = json.Get<std::string>("SkinName");
    if (skin.SkinName.empty()) json.Fail("SkinName", "must not be empty");
    skin.Description = json.Get<std::string>("Description", "");
    skin.Price = json.Get<int>("Price", 0);
    if (skin.Price < 0) json.Fail("Price", "must not be negative");
    return skin;
}

} // namespace brawler
