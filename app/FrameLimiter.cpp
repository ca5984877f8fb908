/*
 * Keeps a due time that moves one period ahead per frame, and sleeps off whatever is left of it
 * when EndFrame is called.
 */
#include "app/FrameLimiter.h"

#include <chrono>
#include <thread>

namespace brawler {

FrameLimiter::FrameLimiter(double hz, Clock now, Sleep sleep)
    : period_(1.0 / (hz > 0.0 ? hz : 60.0)), now_(std::move(now)), sleep_(std::move(sleep)) {}

FrameLimiter FrameLimiter::Real(double hz) {
    using Steady = std::chrono::steady_clock;
    const Steady::time_point origin = Steady::now();
    return FrameLimiter(
        hz, [origin] { return std::chrono::duration<double>(Steady::now() - origin).count(); },
        [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); });
}

double FrameLimiter::RateFor(int refreshHz) { return refreshHz > 0 ? double(refreshHz) : 60.0; }

void FrameLimiter::EndFrame() {
    const double t = now_();
    // At 50 Hz the period is 0.02: a frame ending 0.005 late skips the sleep but keeps the
    // schedule, while one 0.03 late restarts it from t.
    if (!started_ || t - due_ > period_) {
        started_ = true;
        due_ = t;
    } else if (t < due_) {
        sleep_(due_ - t);
    }
    due_ += period_;
}

} // namespace brawler
