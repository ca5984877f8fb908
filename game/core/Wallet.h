#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace brawler {

// Every coin that changes hands goes through here. (A plain version that keeps the
// owed amount in memory, until the store-backed wallet takes its place.)
class Wallet {
public:
    using Coins = std::int64_t;
    static Coins Balance();
    static Coins Owed();
    static bool Credit(Coins amount, const std::string& onceKey = {});
    static bool Spend(Coins price, const std::function<void()>& deliver = {});
    static bool Owe(Coins amount, const std::function<void()>& alongside = {});
    static Coins PayOwed(Coins amount);
    static Coins SettleOwed();
    static bool Used(const std::string& onceKey);
    static bool Transaction(const std::function<bool()>& body);
};

// A payout decided by a fight: owed at once, handed to the coin counter when the
// dialog shows, and paid at once if its owner goes before that.
class PendingPayout {
public:
    PendingPayout() = default;
    PendingPayout(const PendingPayout&) = delete;
    PendingPayout& operator=(const PendingPayout&) = delete;
    ~PendingPayout() { Settle(); }

    void Decide(Wallet::Coins amount, const std::function<void()>& alongside = {});
    Wallet::Coins HandOver();
    void Settle();

private:
    Wallet::Coins owed_ = 0;
};

} // namespace brawler
