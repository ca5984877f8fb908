#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/PerProcess.h"
#include "game/core/Singleton.h"
#include "game/shop/WeaponInfo.h"

namespace brawler {

// The weapon catalogue: every asset of the "Weapons" folder, loaded once when the
// catalogue is first needed, and the current weapon, kept in the settings store
// under "Current_Weapon" (default "0"). A malformed asset is left out with an error
// naming its file and field; the catalogue must always hold a weapon "0".
class WeaponManager : public Singleton<WeaponManager> {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Event<> OnCurrentWeaponChanged;
    };

public:
    static const char* ClassName() { return "WeaponManager"; }

    static constexpr engine::PerProcess<&State::OnCurrentWeaponChanged> OnCurrentWeaponChanged{};
    static constexpr const char* RESOURCE_PATH = "Weapons";
    static constexpr const char* DEFAULT_WEAPON = "0";
    static constexpr const char* CURRENT_WEAPON_KEY = "Current_Weapon";

    std::optional<WeaponInfo> defaulWeapon;
    std::vector<WeaponInfo> weapons;

    void Awake() override;

    // Read anew from the store on every call. A stored ID the catalogue no longer
    // has (an old save) is reported once ("Weapon ID:  <id> not exist!!") and reads
    // as the default weapon; throws std::out_of_range only when weapon "0" itself
    // is missing.
    const WeaponInfo& CurrentWeapon() const;
    // Null stores DEFAULT_WEAPON. Raises OnCurrentWeaponChanged every time.
    void CurrentWeapon(const WeaponInfo* value);
    // Stores the current weapon without announcing it (inside a purchase; the
    // announcement follows once the purchase has committed).
    void StoreCurrentWeapon(const WeaponInfo* value);
    // The first weapon with that ID; throws std::out_of_range when there is none.
    const WeaponInfo& GetWeaponByID(const std::string& iD) const;
    void UnlockWeapon(const WeaponInfo& weapon);

    // Loads every weapon asset of the folder (what Awake does); malformed ones are
    // logged and skipped.
    void Load();

private:
    mutable std::set<std::string> reportedMissing_;
};

} // namespace brawler
