#pragma once
#include "game/shop/ShopTab.h"

namespace brawler {

// The shop's weapon tab: one WeaponUIItem per weapon of the catalogue.
class WeaponTab : public ShopTab {
protected:
    void Fill() override;
};

} // namespace brawler
