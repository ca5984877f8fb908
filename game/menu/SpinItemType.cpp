/*
 * Maps each wheel prize to its dialog text and its coins.
 */
#include "game/menu/SpinItemType.h"

namespace brawler {

const std::string& SpinItemText(SpinItemType type) {
    // Indexed by the enum's value, so the order must match SpinItemType: Coin100 is 2 and gives "+
    // 100 Coins". Static, because a reference is returned.
    static const std::string texts[] = {"Good Lucky Again", "+ 50 Coins",  "+ 100 Coins",
                                        "+ 150 Coins",      "+ 200 Coins", "NoAds In 3 Days"};
    return texts[int(type)];
}

int SpinItemCoins(SpinItemType type) {
    switch (type) {
    case SpinItemType::Coin50: return 50;
    case SpinItemType::Coin100: return 100;
    case SpinItemType::Coin150: return 150;
    case SpinItemType::Coin200: return 200;
    case SpinItemType::Lucky:
    case SpinItemType::NoAds3Day: return 0;
    }
    // Reached by a value outside the enum.
    return 0;
}

} // namespace brawler
