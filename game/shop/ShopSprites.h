#pragma once

namespace brawler {

class SkillManager;
class SkinManager;
class WeaponManager;

// The shop's pictures, under the sprite names its assets give: every weapon and skin
// as a portrait of the fighter itself (standing in the weapon's guard, or wearing the
// skin) in three looks (owned, current, locked), every skill's icon and its greyed,
// disabled twin, and the entries' state badges. Registered from the catalogues; safe
// to call again.
class ShopSprites {
public:
    static void Register(const WeaponManager* weapons, const SkinManager* skins, const SkillManager* skills);

    static constexpr const char* kStateLock = "shop_state_lock";
    static constexpr const char* kStateOwned = "shop_state_owned";
    static constexpr const char* kStateSelect = "shop_state_select";
};

} // namespace brawler
