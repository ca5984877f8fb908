#pragma once
#include <chrono>
#include <cstddef>
#include <string>
#include <unordered_map>

namespace service {

// Token buckets by key (a player, an address): each holds up to `burst` requests and
// refills at `perMinute`. A full bucket is the same as none, so when the table grows
// past its size the full ones are dropped; if that frees nothing, newcomers are
// refused until buckets refill.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perMinute, double burst, std::size_t maxKeys = 100000);

    // Takes one request from the key's bucket: 0 when it may go on, else the whole
    // seconds until it may try again (at least 1).
    int Take(const std::string& key, Clock::time_point now);

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point filled;
    };
    void Refill(Bucket& bucket, Clock::time_point now) const;
    void DropFull(Clock::time_point now);

    double perSecond_;
    double burst_;
    std::size_t maxKeys_;
    std::unordered_map<std::string, Bucket> buckets_;
};

} // namespace service
