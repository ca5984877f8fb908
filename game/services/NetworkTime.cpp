/*
 * Turns the time service's text into a date number and seconds of the day, and those into other
 * forms. Parse makes the checks, and OfDate goes through it, so both accept the same dates.
 * PlusDays and EpochSeconds convert through Day to count real calendar days, while Stamp only
 * arranges digits.
 */
#include "game/services/NetworkTime.h"

#include <chrono>
#include <cstdio>

namespace brawler {
namespace {

// Exactly `digits` decimal digits at text[at...].
bool Digits(const std::string& text, std::size_t at, std::size_t digits, int& out) {
    // On failure out may already hold some of the digits, so callers use it only after true.
    if (at + digits > text.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

std::string DateText(int year, unsigned month, unsigned day) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", year, month, day);
    return text;
}

} // namespace

std::optional<int> NetworkTime::ParseTimeOfDay(const std::string& text) {
    int h = 0, m = 0, s = 0;
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
    if (!Digits(text, 0, 2, h) || !Digits(text, 3, 2, m) || !Digits(text, 6, 2, s)) return std::nullopt;
    // "23:59:59" gives 86399, the largest result; a leap second written as 60 is refused.
    if (h > 23 || m > 59 || s > 59) return std::nullopt;
    return h * 3600 + m * 60 + s;
}

std::optional<NetworkTime> NetworkTime::Parse(const std::string& raw) {
    // A trailing line break is the only slack a service gets.
    std::string answer = raw;
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
    if (answer.size() != 19 || answer[4] != '-' || answer[7] != '-' || answer[10] != '/') return std::nullopt;
    int year = 0, month = 0, day = 0;
    if (!Digits(answer, 0, 4, year) || !Digits(answer, 5, 2, month) || !Digits(answer, 8, 2, day)) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                          std::chrono::day(unsigned(day))};
    // The calendar check refuses digits that form no real day, such as 2026-02-29. Year 0 passes
    // that check and is refused separately.
    if (!ymd.ok() || year < 1) return std::nullopt;
    const auto seconds = ParseTimeOfDay(answer.substr(11));
    if (!seconds) return std::nullopt;
    NetworkTime t;
    t.date = answer.substr(0, 10);
    t.time = answer.substr(11);
    t.dateNumber = year * 10000 + month * 100 + day;
    t.secondsOfDay = *seconds;
    return t;
}

std::optional<NetworkTime> NetworkTime::OfDate(int dateNumber) {
    // The bounds keep the year within 1 to 9999, so it fills exactly the four digits Parse
    // expects. A number such as 20260231 passes here and fails in Parse.
    if (dateNumber < 10000 || dateNumber > 99991231) return std::nullopt;
    return Parse(DateText(dateNumber / 10000, unsigned(dateNumber / 100 % 100), unsigned(dateNumber % 100)) +
                 "/00:00:00");
}

NetworkTime NetworkTime::PlusDays(int days) const {
    // Adding to a day count carries over months and years: 2026-12-30 plus 3 days is 2027-01-02.
    // The time of day stays as it was.
    const std::chrono::year_month_day later{Day() + std::chrono::days(days)};
    NetworkTime t = *this;
    t.date = DateText(int(later.year()), unsigned(later.month()), unsigned(later.day()));
    t.dateNumber = int(later.year()) * 10000 + int(unsigned(later.month())) * 100 + int(unsigned(later.day()));
    return t;
}

// 20261225 with 3661 seconds gives 20261225010101. Stamps can be compared, but their difference is
// not a number of seconds.
std::int64_t NetworkTime::Stamp() const {
    const int h = secondsOfDay / 3600, m = secondsOfDay / 60 % 60, s = secondsOfDay % 60;
    return std::int64_t(dateNumber) * 1000000 + h * 10000 + m * 100 + s;
}

std::chrono::sys_days NetworkTime::Day() const {
    return std::chrono::year(dateNumber / 10000) / std::chrono::month(unsigned(dateNumber / 100 % 100)) /
           std::chrono::day(unsigned(dateNumber % 100));
}

std::int64_t NetworkTime::EpochSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(Day().time_since_epoch()).count() + secondsOfDay;
}

} // namespace brawler
