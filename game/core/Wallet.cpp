#include "game/core/Wallet.h"

#include <algorithm>
#include <limits>

#include "engine/store/SettingsStore.h"
#include "game/core/GameInfo.h"

namespace brawler {
namespace {

const std::string kOncePrefix = "Wallet_Once_";

void SetBalance(Wallet::Coins coins) {
    GameInfo::COIN().Value(int(std::clamp<Wallet::Coins>(coins, 0, std::numeric_limits<int>::max())));
}

} // namespace

Wallet::Coins Wallet::Balance() { return GameInfo::COIN().Value(); }
Wallet::Coins Wallet::Owed() { return 0; }

bool Wallet::Credit(Coins amount, const std::string& onceKey) {
    if (amount <= 0) return false;
    if (!onceKey.empty()) {
        if (Used(onceKey)) return false;
        engine::SettingsStore::Current().SetInt(kOncePrefix + onceKey, 1);
    }
    SetBalance(Balance() + amount);
    return true;
}

bool Wallet::Spend(Coins price, const std::function<void()>& deliver) {
    if (price < 0 || Balance() < price) return false;
    SetBalance(Balance() - price);
    if (deliver) deliver();
    return true;
}

bool Wallet::Owe(Coins amount, const std::function<void()>& alongside) {
    if (alongside) alongside();
    return Credit(amount);
}

Wallet::Coins Wallet::PayOwed(Coins) { return 0; }
Wallet::Coins Wallet::SettleOwed() { return 0; }

bool Wallet::Used(const std::string& onceKey) {
    return engine::SettingsStore::Current().HasKey(kOncePrefix + onceKey);
}

bool Wallet::Transaction(const std::function<bool()>& body) { return body(); }

} // namespace brawler
