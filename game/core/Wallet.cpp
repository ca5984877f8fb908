#include "game/core/Wallet.h"

#include <algorithm>

#include "engine/store/SettingsStore.h"
#include "game/core/GameInfo.h"

namespace brawler {
namespace {

const std::string kOwedKey = "COIN_OWED";
const std::string kOncePrefix = "ONCE:";

engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }

void SetBalance(Wallet::Coins coins) { GameInfo::COIN().Value(int(coins)); }

} // namespace

Wallet::Coins Wallet::Balance() { return GameInfo::COIN().Value(); }
Wallet::Coins Wallet::Owed() { return Store().GetInt(kOwedKey, 0); }

bool Wallet::Credit(Coins amount, const std::string& onceKey) {
    if (amount <= 0) return false;
    if (!onceKey.empty()) {
        if (Used(onceKey)) return false;
        Store().SetInt(kOncePrefix + onceKey, 1);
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
    if (amount < 0) return false;
    Store().SetInt(kOwedKey, int(Owed() + amount));
    if (alongside) alongside();
    return true;
}

Wallet::Coins Wallet::PayOwed(Coins amount) {
    const Coins paid = std::clamp<Coins>(amount, 0, Owed());
    if (paid == 0) return 0;
    Store().SetInt(kOwedKey, int(Owed() - paid));
    SetBalance(Balance() + paid);
    return paid;
}

Wallet::Coins Wallet::SettleOwed() { return PayOwed(Owed()); }

bool Wallet::Used(const std::string& onceKey) { return Store().HasKey(kOncePrefix + onceKey); }

bool Wallet::Transaction(const std::function<bool()>& body) { return body(); }

void PendingPayout::Decide(Wallet::Coins amount, const std::function<void()>& alongside) {
    Settle();
    if (Wallet::Owe(amount, alongside)) amount_ = amount;
}

Wallet::Coins PendingPayout::HandOver() { return std::exchange(amount_, 0); }

void PendingPayout::Settle() {
    if (amount_ > 0) Wallet::PayOwed(std::exchange(amount_, 0));
}

} // namespace brawler
