#include "game/core/Wallet.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/core/GameInfo.h"
#include "game/core/LevelManager.h"
#include "game/core/PendingChange.h"
#include "game/core/PendingChanges.h"

namespace brawler {
namespace {

using Outcome = engine::SettingsStore::Outcome;

// A move of counted coins into the balance happens every few frames: it never
// holds a frame up for long, and what it could not move stays owed.
constexpr int kCountWaitMs = 20;

constexpr Wallet::Coins kMost = std::numeric_limits<Wallet::Coins>::max();

std::string OnceEntry(const std::string& onceKey) { return "Wallet_Once_" + onceKey; }

// Both sides are never negative; the sum stops at the top instead of wrapping.
Wallet::Coins Plus(Wallet::Coins a, Wallet::Coins b) { return b > kMost - a ? kMost : a + b; }

// Inside a transaction: false when onceKey was used already, else marks it used.
bool Claim(const std::string& onceKey) {
    if (Wallet::Used(onceKey)) return false;
    engine::SettingsStore::Current().SetInt(OnceEntry(onceKey), 1);
    return true;
}

// Inside a transaction: adds amount to the balance as read there; the new balance.
Wallet::Coins Deposit(Wallet::Coins amount) {
    const Wallet::Coins after = Plus(Wallet::Balance(), std::max<Wallet::Coins>(amount, 0));
    GameInfo::COIN().Store(after);
    return after;
}

// Inside a transaction: adds a positive amount to what is owed.
void AddOwed(Wallet::Coins amount) {
    if (amount > 0) GameInfo::CoinsOwed().Store(Plus(Wallet::Owed(), amount));
}

void Announce(bool committed, Wallet::Coins balance) {
    if (committed) GameInfo::COIN().OnChanged.Invoke(balance);
}

} // namespace

Wallet::Coins Wallet::Balance() { return GameInfo::COIN().Value(); }

Wallet::Coins Wallet::Owed() { return GameInfo::CoinsOwed().Value(); }

bool Wallet::Credit(Coins amount, const std::string& onceKey) {
    Coins after = 0;
    const Outcome outcome = Attempt([&] {
        if (!onceKey.empty() && !Claim(onceKey)) return false;
        after = Deposit(amount);
        return true;
    }, kDecisionWaitMs);
    if (outcome == Outcome::Busy) {
        PendingChanges::Add(PendingChange{onceKey, std::max<Coins>(amount, 0), 0, {}});
        return true;
    }
    Announce(outcome == Outcome::Committed, after);
    return outcome == Outcome::Committed;
}

bool Wallet::Spend(Coins price, const std::function<void()>& deliver) {
    return Buy([price] { return std::optional<Coins>(price); }, deliver) == Purchase::Bought;
}

Wallet::Purchase Wallet::Buy(const std::function<std::optional<Coins>()>& price,
                             const std::function<void()>& deliver) {
    Purchase outcome = Purchase::Short;
    Coins after = 0;
    const Outcome attempt = Attempt([&] {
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
    }, kPurchaseWaitMs);
    if (attempt == Outcome::Busy) {
        engine::Log::Warning("The save is busy in another program: nothing was bought and no coins were taken");
        return Purchase::Busy;
    }
    const bool committed = attempt == Outcome::Committed;
    Announce(committed, after);
    // A delivery whose write failed rolled the payment back with it.
    return committed ? Purchase::Bought : outcome == Purchase::Bought ? Purchase::Short : outcome;
}

Wallet::Recorded Wallet::Owe(Coins amount, const std::function<void()>& alongside, int wonLevel) {
    const Outcome outcome = Attempt([&] {
        AddOwed(amount);
        if (alongside) alongside();
        return true;
    }, kDecisionWaitMs);
    if (outcome == Outcome::Committed) return Recorded::Owed;
    if (outcome == Outcome::Busy) {
        PendingChanges::Add(PendingChange{{}, std::max<Coins>(amount, 0), wonLevel, alongside});
        return Recorded::Pending;
    }
    engine::Log::Error("A payout of " + std::to_string(amount) + " coins could not be recorded");
    return Recorded::Failed;
}

Outcome Wallet::Apply(const PendingChange& change, int waitMs) {
    Coins after = 0;
    bool paid = false;
    const Outcome outcome = Attempt([&] {
        // Written already (by this run just before a crash, or by another copy
        // replaying the same journal): commit nothing more.
        if (!Claim(change.key)) return true;
        after = Deposit(change.coins);
        // The run's own decision first: it re-reads the levels as they are now.
        if (change.alongside) change.alongside();
        if (change.wonLevel > 0) LevelManager::UnlockAfterWin(change.wonLevel);
        paid = true;
        return true;
    }, waitMs);
    Announce(outcome == Outcome::Committed && paid, after);
    return outcome;
}

bool Wallet::TrySettleOwed(int waitMs) {
    const Outcome outcome = Attempt([&] {
        const Coins owed = Owed();
        if (owed == 0) return true;
        GameInfo::CoinsOwed().Store(0);
        Deposit(owed);
        return true;
    }, waitMs);
    if (outcome == Outcome::Committed) Announce(true, Balance());
    return outcome != Outcome::Busy;
}

bool Wallet::OweIf(Coins amount, const std::function<bool()>& decide) {
    return Transaction([&] {
        if (!decide()) return false;
        AddOwed(amount);
        return true;
    });
}

Wallet::Coins Wallet::PayOwed(Coins amount) {
    Coins moved = 0;
    Coins after = 0;
    const Outcome outcome = Attempt([&] {
        const Coins owed = Owed();
        moved = std::clamp<Coins>(amount, 0, owed);
        if (moved == 0) return false;
        GameInfo::CoinsOwed().Store(owed - moved);
        after = Deposit(moved);
        return true;
    }, kCountWaitMs);
    if (outcome == Outcome::Busy) PendingChanges::SettleOwedLater();
    const bool committed = outcome == Outcome::Committed;
    Announce(committed, after);
    return committed ? moved : 0;
}

// A balance of 100 with 20 counted announces 120.
void Wallet::AnnounceCounted(Coins balance, Coins counted) {
    Announce(true, Plus(std::max<Coins>(balance, 0), std::max<Coins>(counted, 0)));
}

// The largest amount is cut down to whatever is owed.
Wallet::Coins Wallet::SettleOwed() { return PayOwed(kMost); }

// Owed coins stay as they are; a negative balance becomes 0.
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

Outcome Wallet::Attempt(const std::function<bool()>& body, int waitMs) {
    return engine::SettingsStore::Current().Attempt(body, waitMs);
}

} // namespace brawler
