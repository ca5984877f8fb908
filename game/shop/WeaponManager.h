#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/shop/WeaponInfo.h"

namespace brawler {

// The weapon catalogue: every asset of the "Weapons" folder, loaded once when the
// catalogue is first needed, and the current weapon, kept in the settings store
// under "Current_Weapon" (default "0"). A malformed asset is left out with an error
// naming its file and field; the catalogue must always hold a weapon "0".
class WeaponManager : public Singleton<WeaponManager> {
public:
    static const char* ClassName() { return "WeaponManager"; }

    static inline engine::Event<> OnCurrentWeaponChanged;
    static inline const std::string RESOURCE_PATH = "Weapons";
    static inline const std::string DEFAULT_WEAPON = "0";
    static inline const std::string CURRENT_WEAPON_KEY = "Current_Weapon";

    std::optional<WeaponInfo> defaulWeapon;
    std::vector<WeaponInfo> weapons;

    void Awake() override;

    // Read anew from the store on every call; throws std::out_of_range
    // ("Weapon ID:  <id> not exist!!") when the stored ID is not in the catalogue.
    const WeaponInfo& CurrentWeapon() const;
    // Null stores DEFAULT_WEAPON. Raises OnCurrentWeaponChanged every time.
    void CurrentWeapon(const WeaponInfo* value);
    // The first weapon with that ID; throws std::out_of_range when there is none.
    const WeaponInfo& GetWeaponByID(const std::string& iD) const;
    void UnlockWeapon(const WeaponInfo& weapon) const;

    // Loads every weapon asset of the folder (what Awake does); malformed ones are
    // logged and skipped.
    void Load();
};

} // namespace brawler
