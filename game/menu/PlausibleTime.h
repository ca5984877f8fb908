#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/services/NetworkTime.h"

namespace brawler {

// What the game believes of a network time: inside the years the game can be played
// in, not more than a day before the latest time it already believed, and not more
// than two days ahead of the machine's own clock (when that clock is believable
// itself). A service that lies far ahead would otherwise lock the daily gift for
// years, and one that goes back would open it again. The first answer of a fresh
// install has no earlier answer to go by; the machine's clock bounds it.
class PlausibleTime {
public:
    static constexpr int kFirstYear = 2020;
    static constexpr int kLastYear = 2099;
    static constexpr std::int64_t kBehindSeconds = 24 * 3600;
    static constexpr std::int64_t kAheadSeconds = 2 * 24 * 3600;

    // Why the answer is not believed (one line); nothing when it is.
    // latestBelieved: seconds since 1970 of the latest time believed before, if any;
    // machineNow: the machine's clock in the same units.
    static std::optional<std::string> Refusal(const NetworkTime& answer, std::optional<std::int64_t> latestBelieved,
                                              std::int64_t machineNow);
    // Whether a moment (seconds since 1970) lies inside the playable years.
    static bool InYears(std::int64_t seconds);
};

} // namespace brawler
