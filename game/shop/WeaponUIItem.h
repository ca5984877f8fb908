#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/EntryLook.h"
#include "game/shop/ShopUIItem.h"

namespace brawler {

class WeaponInfo;

// One weapon in the shop's weapon tab. A locked weapon opens the confirmation with
// its price; an owned one becomes the current weapon when tapped (again, if it
// already is). The look follows every change of the current weapon.
class WeaponUIItem : public ShopUIItem {
public:
    engine::Ref<engine::Text> rangeText;
    std::string weapon;   // the ID of the weapon shown
    engine::Ref<engine::Image> iconImage;

    void Awake() override;
    void OnDestroy() override;

    void SetUp(const WeaponInfo& info);
    void OnClick() override;
    void WeaponManager_OnCurrentWeaponChanged();

    // "Range +0.5", "Range +1".
    static std::string RangeLabel(float range);

private:
    const WeaponInfo* Weapon() const;
    void SetLook(EntryLook look);
};

} // namespace brawler
