#pragma once
#include <functional>
#include <string>

#include "engine/core/Process.h"

namespace brawler {

// The calendar day of the local clock, and whether the wheel is opened on a new one.
// The stamp of the last opening lives under "NewDay". Tests set the date themselves.
class DayChecker {
public:
    static constexpr const char* KEY = "NewDay";
    // Year, month and day as one number: 2026-12-25 is 20261225.
    using DateSource = std::function<int()>;

    static int NowDayToInt();
    // Reads the stamp (0 when absent), moves it to today, and says whether they differed.
    static bool ApplicationStartAtNewDay();
    // Null goes back to the local clock.
    static void SetDateSource(DateSource source);

private:
    struct State {
        DateSource source_;
    };
    static State& S() { return engine::Process::Current().Get<State>(); }
};

} // namespace brawler
