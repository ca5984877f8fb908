#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace brawler {

// The one place every coin of the game goes through. Each change is one settings-
// store transaction (read, change, write, with nobody writing in between, also not
// another copy of the game on the same file), and the balance's change event is
// raised once it is committed. The balance lives where it always has (COIN_KEY,
// {"value":N}), within 0 and the largest Coins value; coins decided but not yet
// counted into it are kept as owed (COIN_OWED), so a quit or a crash loses none.
class Wallet {
public:
    using Coins = std::int64_t;
    // How a purchase went: paid and delivered, refused for want of coins, or not
    // for sale any more (bought meanwhile, by this copy or another on the same save).
    enum class Purchase { Bought, Short, NotForSale };

    static Coins Balance();
    static Coins Owed();

    // Pays amount into the balance. With a once-only key (a store transaction's id,
    // a reward's id) the key is recorded with the payment, and a key already used
    // pays nothing; false then, or when nothing was committed.
    static bool Credit(Coins amount, const std::string& onceKey = {});
    // Takes price from the balance and runs deliver (the writes that hand over what
    // was bought) in the same transaction; false, and nothing changed, when the
    // balance is short.
    static bool Spend(Coins price, const std::function<void()>& deliver = {});
    // A purchase decided against the store: price runs inside the transaction and
    // reads there what is for sale (still locked, the level now bought), giving its
    // price or nothing; deliver then runs in the same transaction. Nothing is taken
    // unless Bought.
    static Purchase Buy(const std::function<std::optional<Coins>()>& price, const std::function<void()>& deliver);
    // Records a decided payout as owed, with alongside's writes (a level unlock) in
    // the same transaction.
    static bool Owe(Coins amount, const std::function<void()>& alongside = {});
    // A payout that is decided against the store: decide runs first inside the
    // transaction (reading there whether the payout is still due, and writing what
    // records it); false from it, and nothing is owed or written.
    static bool OweIf(Coins amount, const std::function<bool()>& decide);
    // Moves up to amount from owed into the balance; what was moved.
    static Coins PayOwed(Coins amount);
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
};

} // namespace brawler
