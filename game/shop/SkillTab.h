#pragma once
#include "game/shop/ShopTab.h"

namespace brawler {

// The shop's skill tab: one SkillUIItem per skill of the catalogue.
class SkillTab : public ShopTab {
protected:
    void Fill() override;
};

} // namespace brawler
