#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/store/SettingsStore.h"

namespace brawler {

struct PendingChange;

// The one place every coin of the game goes through. Each change is one settings-
// store transaction (read, change, write, with nobody writing in between, also not
// another copy of the game on the same file), and the balance's change event is
// raised once it is committed. The balance lives where it always has (COIN_KEY,
// {"value":N}), within 0 and the largest Coins value; coins decided but not yet
// counted into it are kept as owed (COIN_OWED), so a quit or a crash loses none.
// A payout or a credit that meets a save locked by another program waits a little,
// then becomes a PendingChange written on a later frame or by the next start; a
// purchase that meets one is refused, nothing taken.
class Wallet {
public:
    using Coins = std::int64_t;
    // What became of a decided payout.
    enum class Recorded { Owed, Pending, Failed };
    // How long a payout or a credit waits for a busy save before it becomes pending.
    static constexpr int kDecisionWaitMs = 500;
    // How long a purchase waits for a busy save before it is refused.
    static constexpr int kPurchaseWaitMs = 1000;
    // How a purchase went: paid and delivered, refused for want of coins, not for
    // sale any more (bought meanwhile, by this copy or another on the same save), or
    // refused because another program held the save past the wait.
    enum class Purchase { Bought, Short, NotForSale, Busy };

    static Coins Balance();
    static Coins Owed();

    // Pays amount into the balance. With a once-only key (a store transaction's id,
    // a reward's id) the key is recorded with the payment, and a key already used
    // pays nothing; false then, or when nothing was committed. A credit that met a
    // busy save is pending (under onceKey when given) and counts as made: true.
    static bool Credit(Coins amount, const std::string& onceKey = {});
    // Takes price from the balance and runs deliver (the writes that hand over what
    // was bought) in the same transaction; false, and nothing changed, when the
    // balance is short or the save stays busy in another program (said in the log).
    static bool Spend(Coins price, const std::function<void()>& deliver = {});
    // A purchase decided against the store: price runs inside the transaction and
    // reads there what is for sale (still locked, the level now bought), giving its
    // price or nothing; deliver then runs in the same transaction. Nothing is taken
    // unless Bought.
    static Purchase Buy(const std::function<std::optional<Coins>()>& price, const std::function<void()>& deliver);
    // Records a decided payout as owed, with alongside's writes (a level unlock) in
    // the same transaction. When the save is busy it becomes a pending change that
    // pays the coins into the balance, runs alongside and unlocks the level after
    // wonLevel (when not 0), all once, whenever the save lets it; the journal keeps
    // the coins and wonLevel for the next start.
    static Recorded Owe(Coins amount, const std::function<void()>& alongside = {}, int wonLevel = 0);
    // A payout that is decided against the store: decide runs first inside the
    // transaction (reading there whether the payout is still due, and writing what
    // records it); false from it, and nothing is owed or written. On a save that
    // stays busy nothing is decided either (the claim can be made again).
    static bool OweIf(Coins amount, const std::function<bool()>& decide);
    // Moves up to amount from owed into the balance; what was moved. Owed coins
    // that meet a busy save stay owed and are settled on a later frame.
    static Coins PayOwed(Coins amount);
    // Writes a pending change, once: a change whose key was already used pays
    // nothing and counts as written.
    static engine::SettingsStore::Outcome Apply(const PendingChange& change, int waitMs);
    // Pays everything owed, waiting at most waitMs for the save; false when busy.
    static bool TrySettleOwed(int waitMs);
    // Raises the balance's change event with counted coins on top of balance (as
    // last read): what a counter shows of coins still owed. Reads and writes nothing.
    static void AnnounceCounted(Coins balance, Coins counted);
    // Pays everything owed, as a start does before anything else; what was paid.
    static Coins SettleOwed();
    // Sets the balance outright (the menu's test start).
    static void Reset(Coins balance);
    static bool Used(const std::string& onceKey);

    // Any other writes that must commit together: body's reads and writes through
    // the store are one transaction, rolled back when it returns false.
    static bool Transaction(const std::function<bool()>& body);
    // Transaction, waiting at most waitMs for a save that another program holds:
    // Busy then, and body has not run (the caller decides to refuse or to retry).
    static engine::SettingsStore::Outcome Attempt(const std::function<bool()>& body, int waitMs);
};

} // namespace brawler
