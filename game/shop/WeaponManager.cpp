#include "game/shop/WeaponManager.h"

#include <stdexcept>

#include "engine/core/AssetError.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/store/SettingsStore.h"

namespace brawler {

void WeaponManager::Awake() { Load(); }

void WeaponManager::Load() {
    weapons.clear();
    defaulWeapon.reset();
    for (const auto& [path, json] : engine::Resources::LoadFolder(RESOURCE_PATH)) {
        try {
            weapons.push_back(WeaponInfo::Read(engine::JsonReader(json, path)));
        } catch (const engine::AssetError& e) {
            engine::Log::Error(std::string("Weapon asset skipped: ") + e.what());
            continue;
        }
        if (weapons.back().ID == DEFAULT_WEAPON) defaulWeapon = weapons.back();
    }
    if (!defaulWeapon) engine::Log::Error("Weapon catalogue has no weapon with ID \"" + DEFAULT_WEAPON + "\"");
}

const WeaponInfo& WeaponManager::CurrentWeapon() const {
    return GetWeaponByID(engine::SettingsStore::Current().GetString(CURRENT_WEAPON_KEY, DEFAULT_WEAPON));
}

void WeaponManager::CurrentWeapon(const WeaponInfo* value) {
    engine::SettingsStore::Current().SetString(CURRENT_WEAPON_KEY, value ? value->ID : DEFAULT_WEAPON);
    OnCurrentWeaponChanged.Invoke();
}

const WeaponInfo& WeaponManager::GetWeaponByID(const std::string& iD) const {
    for (const auto& weapon : weapons)
        if (weapon.ID == iD) return weapon;
    throw std::out_of_range("Weapon ID:  " + iD + " not exist!!");
}

void WeaponManager::UnlockWeapon(const WeaponInfo& weapon) const { weapon.IsLock(false); }

} // namespace brawler
