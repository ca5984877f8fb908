#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace brawler {

// Every coin that changes hands: the balance, what is owed to it, and the once-only
// keys of payouts that may be delivered twice.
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

// A payout decided now and paid later: owed at once, handed over when it is shown,
// paid at once if its owner goes before that.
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
    Wallet::Coins amount_ = 0;
};

} // namespace brawler
