#include "game/core/Wallet.h"

#include "game/core/GameInfo.h"

namespace brawler {

Wallet::Coins Wallet::Balance() { return GameInfo::COIN().Value(); }

bool Wallet::Spend(Coins price, const std::function<void()>& deliver) {
    if (price < 0) return false;
    const Coins balance = Balance();
    if (balance < price) return false;
    if (deliver) deliver();
    GameInfo::COIN().Value(static_cast<int>(balance - price));
    return true;
}

} // namespace brawler
