/*
 * Meters requests with one token bucket per key, refilled lazily from the time passed since its
 * last use. There is no locking here, so callers must take turns.
 */
#include "service/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace service {

// A burst below 1 would never hold a whole token, and so would refuse everyone.
RateLimiter::RateLimiter(double perMinute, double burst, std::size_t maxKeys)
    : perSecond_(perMinute / 60.0), burst_(std::max(1.0, burst)), maxKeys_(maxKeys) {}

void RateLimiter::Refill(Bucket& bucket, Clock::time_point now) const {
    const double seconds = std::chrono::duration<double>(now - bucket.filled).count();
    if (seconds > 0) bucket.tokens = std::min(burst_, bucket.tokens + seconds * perSecond_);
    // The fill time never moves back, so an older `now` cannot make the same seconds count twice.
    bucket.filled = std::max(bucket.filled, now);
}

void RateLimiter::DropFull(Clock::time_point now) {
    for (auto it = buckets_.begin(); it != buckets_.end();) {
        Refill(it->second, now);
        it = it->second.tokens >= burst_ ? buckets_.erase(it) : std::next(it);
    }
}

int RateLimiter::Take(const std::string& key, Clock::time_point now) {
    auto found = buckets_.find(key);
    if (found == buckets_.end()) {
        if (buckets_.size() >= maxKeys_) DropFull(now);
        // A refused newcomer gets no bucket; the wait it is told is the time one token takes.
        if (buckets_.size() >= maxKeys_) return int(std::ceil(1.0 / perSecond_));
        found = buckets_.emplace(key, Bucket{burst_, now}).first;
    }
    Bucket& bucket = found->second;
    Refill(bucket, now);
    if (bucket.tokens >= 1.0) {
        bucket.tokens -= 1.0;
        return 0;
    }
    // The time the missing part of a token takes, rounded up: at 10 per minute with 0.25 tokens
    // left, 0.75 * 6 = 4.5 seconds, so 5.
    return std::max(1, int(std::ceil((1.0 - bucket.tokens) / perSecond_)));
}

} // namespace service
