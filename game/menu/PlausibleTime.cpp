/*
 * Checks a network time in whole seconds since 1970 against three bounds in turn, the playable
 * years, the latest time believed and the machine's clock, and returns the first objection as one
 * line of text.
 */
#include "game/menu/PlausibleTime.h"

#include <chrono>

namespace brawler {
namespace {

std::int64_t StartOfYear(int year) {
    const std::chrono::sys_days day{std::chrono::year(year) / std::chrono::January / 1};
    return std::chrono::duration_cast<std::chrono::seconds>(day.time_since_epoch()).count();
}

} // namespace

// The upper bound is the first second of the year after kLastYear, itself excluded, so all of 31
// December 2099 still counts.
bool PlausibleTime::InYears(std::int64_t seconds) {
    return seconds >= StartOfYear(kFirstYear) && seconds < StartOfYear(kLastYear + 1);
}

std::optional<std::string> PlausibleTime::Refusal(const NetworkTime& answer, std::optional<std::int64_t> latestBelieved,
                                                  std::int64_t machineNow) {
    const std::int64_t at = answer.EpochSeconds();
    if (!InYears(at))
        return "the time " + answer.Text() + " is outside the years " + std::to_string(kFirstYear) + " to " +
               std::to_string(kLastYear);
    // A gap of exactly one day passes. Without an earlier time this bound is skipped.
    if (latestBelieved && at < *latestBelieved - kBehindSeconds)
        return "the time " + answer.Text() + " is more than a day before the last time believed";
    // A machine clock outside the playable years is itself wrong and bounds nothing.
    if (InYears(machineNow) && at > machineNow + kAheadSeconds)
        return "the time " + answer.Text() + " is more than two days ahead of this machine's clock";
    return std::nullopt;
}

} // namespace brawler
