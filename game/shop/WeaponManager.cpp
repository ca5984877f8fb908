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
    const auto skip = [](const std::string& what) { engine::Log::Error("Weapon asset skipped: " + what); };
    // Errors LoadFolder reports through the callback are logged in the same way as those found
    // while reading fields below.
    const auto files = engine::Resources::LoadFolder(RESOURCE_PATH, [&](const engine::AssetError& e) { skip(e.what()); });
    for (const auto& [path, json] : files) {
        try {
            weapons.push_back(WeaponInfo::Read(engine::JsonReader(json, engine::Resources::PathOf(path).string())));
        } catch (const engine::AssetError& e) {
            skip(e.what());
            // Without this, back() below would look at an earlier weapon or at an empty list.
            continue;
        } catch (const std::exception& e) {
            // A read no field check covers: still only this weapon is lost.
            skip(engine::Resources::PathOf(path).string() + ": " + e.what());
            continue;
        }
        if (weapons.back().ID == DEFAULT_WEAPON) defaulWeapon = weapons.back();
    }
    if (!defaulWeapon) engine::Log::Error(std::string("Weapon catalogue has no weapon with ID \"") + DEFAULT_WEAPON + "\"");
}

const WeaponInfo& WeaponManager::CurrentWeapon() const {
    // If the store holds "7" and no such weapon is loaded, the first call logs it and returns "0";
    // later calls return "0" silently. The stored "7" is not overwritten.
    const std::string stored = engine::SettingsStore::Current().GetString(CURRENT_WEAPON_KEY, DEFAULT_WEAPON);
    try {
        return GetWeaponByID(stored);
    } catch (const std::out_of_range& e) {
        // A second search for the default would fail just the same, so the exception goes to the
        // caller.
        if (stored == DEFAULT_WEAPON) throw;
        // An old save names a weapon that is gone: the fighter takes the default
        // rather than every fight and the shop failing to open.
        if (reportedMissing_.insert(stored).second) engine::Log::Error(e.what());
        return GetWeaponByID(DEFAULT_WEAPON);
    }
}

void WeaponManager::CurrentWeapon(const WeaponInfo* value) {
    // Must come before the event, since listeners ask CurrentWeapon() for the new choice.
    StoreCurrentWeapon(value);
    OnCurrentWeaponChanged.Invoke();
}

void WeaponManager::StoreCurrentWeapon(const WeaponInfo* value) {
    engine::SettingsStore::Current().SetString(CURRENT_WEAPON_KEY, value ? value->ID : DEFAULT_WEAPON);
}

const WeaponInfo& WeaponManager::GetWeaponByID(const std::string& iD) const {
    for (const auto& weapon : weapons)
        if (weapon.ID == iD) return weapon;
    throw std::out_of_range("Weapon ID:  " + iD + " not exist!!");
}

void WeaponManager::UnlockWeapon(const WeaponInfo& weapon) {
    // The catalogue's own entry unlocks: what a caller holds is a view of it.
    for (WeaponInfo& entry : weapons) {
        if (entry.ID == weapon.ID) {
            entry.IsLock(false);
            return;
        }
    }
}

} // namespace brawler
