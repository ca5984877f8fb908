#include "game/core/Wallet.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/core/GameInfo.h"

namespace brawler {
namespace {

constexpr Wallet::Coins kMost = std::numeric_limits<Wallet::Coins>::max();

ValueWraper<Wallet::Coins>& OwedValue() {
    static ValueWraper<Wallet::Coins> owed("COIN_OWED", 0, 0, kMost);
    return owed;
}

std::string OnceEntry(const std::string& onceKey) { return "Wallet_Once_" + onceKey; }

// Both sides are never negative; the sum stops at the top instead of wrapping.
Wallet::Coins Plus(Wallet::Coins a, Wallet::Coins b) { return b > kMost - a ? kMost : a + b; }

void Announce(bool committed, Wallet::Coins balance) {
    if (committed) GameInfo::COIN().OnChanged.Invoke(balance);
}

} // namespace

Wallet::Coins Wallet::Balance() { return GameInfo::COIN().Value(); }

Wallet::Coins Wallet::Owed() { return OwedValue().Value(); }

bool Wallet::Credit(Coins amount, const std::string& onceKey) {
    Coins after = 0;
    const bool committed = Transaction([&] {
        if (!onceKey.empty()) {
            if (Used(onceKey)) return false;
            engine::SettingsStore::Current().SetInt(OnceEntry(onceKey), 1);
        }
        after = Plus(Balance(), std::max<Coins>(amount, 0));
        GameInfo::COIN().Store(after);
        return true;
    });
    Announce(committed, after);
    return committed;
}

bool Wallet::Spend(Coins price, const std::function<void()>& deliver) {
    return Buy([price] { return std::optional<Coins>(price); }, deliver) == Purchase::Bought;
}

Wallet::Purchase Wallet::Buy(const std::function<std::optional<Coins>()>& price,
                             const std::function<void()>& deliver) {
    Purchase outcome = Purchase::Short;
    Coins after = 0;
    const bool committed = Transaction([&] {
        const std::optional<Coins> asked = price();
        if (!asked || *asked < 0) {
            outcome = Purchase::NotForSale;
            return false;
        }
        const Coins before = Balance();
        if (before < *asked) return false;
        after = before - *asked;
        GameInfo::COIN().Store(after);
        if (deliver) deliver();
        outcome = Purchase::Bought;
        return true;
    });
    Announce(committed, after);
    // A delivery whose write failed rolled the payment back with it.
    return committed ? Purchase::Bought : outcome == Purchase::Bought ? Purchase::Short : outcome;
}

bool Wallet::Owe(Coins amount, const std::function<void()>& alongside) {
    const bool committed = Transaction([&] {
        if (amount > 0) OwedValue().Store(Plus(Owed(), amount));
        if (alongside) alongside();
        return true;
    });
    if (!committed) engine::Log::Error("A payout of " + std::to_string(amount) + " coins could not be recorded");
    return committed;
}

bool Wallet::OweIf(Coins amount, const std::function<bool()>& decide) {
    return Transaction([&] { return decide() && Owe(amount); });
}

Wallet::Coins Wallet::PayOwed(Coins amount) {
    Coins moved = 0;
    Coins after = 0;
    const bool committed = Transaction([&] {
        const Coins owed = Owed();
        moved = std::clamp<Coins>(amount, 0, owed);
        if (moved == 0) return false;
        OwedValue().Store(owed - moved);
        after = Plus(Balance(), moved);
        GameInfo::COIN().Store(after);
        return true;
    });
    Announce(committed, after);
    return committed ? moved : 0;
}

void Wallet::AnnounceCounted(Coins balance, Coins counted) {
    Announce(true, Plus(std::max<Coins>(balance, 0), std::max<Coins>(counted, 0)));
}

Wallet::Coins Wallet::SettleOwed() { return PayOwed(kMost); }

void Wallet::Reset(Coins balance) {
    const Coins stored = std::max<Coins>(balance, 0);
    const bool committed = Transaction([&] {
        GameInfo::COIN().Store(stored);
        return true;
    });
    Announce(committed, stored);
}

bool Wallet::Used(const std::string& onceKey) {
    return engine::SettingsStore::Current().HasKey(OnceEntry(onceKey));
}

bool Wallet::Transaction(const std::function<bool()>& body) {
    return engine::SettingsStore::Current().Transact(body);
}

} // namespace brawler
