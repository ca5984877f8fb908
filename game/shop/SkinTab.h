#pragma once
#include "game/shop/ShopTab.h"

namespace brawler {

// The shop's skin tab: one SkinUIItem per skin of the catalogue.
class SkinTab : public ShopTab {
protected:
    void Fill() override;
};

} // namespace brawler
