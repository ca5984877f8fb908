/*
 * Turns the current date into one comparable number and checks it against the stored stamp. The
 * date source is kept per process, and a source that has been set replaces the local clock for
 * both methods.
 */
#include "game/menu/DayChecker.h"

#include <chrono>
#include <ctime>

#include "engine/store/SettingsStore.h"

namespace brawler {

int DayChecker::NowDayToInt() {
    if (S().source_) return S().source_();
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

bool DayChecker::ApplicationStartAtNewDay() {
    auto& store = engine::SettingsStore::Current();
    const int stamp = store.GetInt(KEY, 0);
    const int today = NowDayToInt();
    store.SetInt(KEY, today);
    // Any difference counts, so a first run (stamp 0) and a clock set back both give true; a
    // second call on the same day gives false.
    return stamp != today;
}

void DayChecker::SetDateSource(DateSource source) { S().source_ = std::move(source); }

} // namespace brawler
