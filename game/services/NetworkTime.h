#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace brawler {

// A moment as the network time service tells it: "YYYY-MM-DD/hh:mm:ss". Only a
// well-formed answer with a real calendar date and time of day parses.
struct NetworkTime {
    std::string date;    // "YYYY-MM-DD"
    std::string time;    // "hh:mm:ss"
    int dateNumber = 0;  // the date's digits as one number: 20261225
    int secondsOfDay = 0;

    static std::optional<NetworkTime> Parse(const std::string& answer);
    // Midnight of a date number (20261225); nothing when it is not a real date.
    static std::optional<NetworkTime> OfDate(int dateNumber);
    // "hh:mm:ss" as seconds since midnight; nothing when malformed.
    static std::optional<int> ParseTimeOfDay(const std::string& text);
    // The same moment some whole days later.
    NetworkTime PlusDays(int days) const;
    // A number that grows with the moment: yyyymmddhhmmss.
    std::int64_t Stamp() const;
    // Seconds since 1970-01-01/00:00:00, the answer read as UTC.
    std::int64_t EpochSeconds() const;
    std::string Text() const { return date + "/" + time; }

private:
    std::chrono::sys_days Day() const;
};

} // namespace brawler
