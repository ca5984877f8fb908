#include "game/core/Wallet.h"

#include <set>

#include "game/core/GameInfo.h"

namespace brawler {
namespace {
Wallet::Coins g_owed = 0;
std::set<std::string> g_used;
} // namespace

Wallet::Coins Wallet::Balance() { return GameInfo::COIN().Value(); }
Wallet::Coins Wallet::Owed() { return g_owed; }

bool Wallet::Credit(Coins amount, const std::string& onceKey) {
    if (amount <= 0) return false;
    if (!onceKey.empty() && !g_used.insert(onceKey).second) return false;
    GameInfo::COIN().Value(int(Balance() + amount));
    return true;
}

bool Wallet::Spend(Coins price, const std::function<void()>& deliver) {
    if (price < 0 || Balance() < price) return false;
    GameInfo::COIN().Value(int(Balance() - price));
    if (deliver) deliver();
    return true;
}

bool Wallet::Owe(Coins amount, const std::function<void()>& alongside) {
    if (amount > 0) g_owed += amount;
    if (alongside) alongside();
    return true;
}

Wallet::Coins Wallet::PayOwed(Coins amount) {
    const Coins paid = amount < g_owed ? amount : g_owed;
    if (paid <= 0) return 0;
    g_owed -= paid;
    GameInfo::COIN().Value(int(Balance() + paid));
    return paid;
}

Wallet::Coins Wallet::SettleOwed() { return PayOwed(g_owed); }
bool Wallet::Used(const std::string& onceKey) { return g_used.count(onceKey) > 0; }
bool Wallet::Transaction(const std::function<bool()>& body) { return body(); }

void PendingPayout::Decide(Wallet::Coins amount, const std::function<void()>& alongside) {
    Settle();
    Wallet::Owe(amount, alongside);
    owed_ = amount > 0 ? amount : 0;
}

Wallet::Coins PendingPayout::HandOver() {
    // The counter of this build credits the balance itself.
    const Wallet::Coins amount = owed_;
    g_owed -= amount;
    owed_ = 0;
    return amount;
}

void PendingPayout::Settle() {
    if (owed_ > 0) Wallet::PayOwed(owed_);
    owed_ = 0;
}

} // namespace brawler
