#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace brawler {

// Every coin that changes hands: the balance (GameInfo::COIN) and what is owed into
// it. Interim version until the transactional wallet arrives: the same interface,
// each call its own store writes.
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

} // namespace brawler
