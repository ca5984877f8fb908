#include "app/FrameLimiter.h"

#include <chrono>
#include <thread>

namespace brawler {

FrameLimiter::FrameLimiter(double hz, Clock now, Sleep sleep, Wait wait)
    : period_(1.0 / (hz > 0.0 ? hz : 60.0)), now_(std::move(now)), sleep_(std::move(sleep)), wait_(std::move(wait)) {}

FrameLimiter FrameLimiter::Real(double hz, Wait wait) {
    using Steady = std::chrono::steady_clock;
    const Steady::time_point origin = Steady::now();
    return FrameLimiter(
        hz, [origin] { return std::chrono::duration<double>(Steady::now() - origin).count(); },
        [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }, std::move(wait));
}

double FrameLimiter::RateFor(int refreshHz) { return refreshHz > 0 ? double(refreshHz) : 60.0; }

void FrameLimiter::EndFrame(int periods) {
    const double t = now_();
    if (!started_ || t - due_ > period_) {
        started_ = true;
        due_ = t;
    } else if (t < due_) {
        sleep_(due_ - t);
    }
    if (periods > 1) {
        // A frame the full rate would have shown by now is never held back by input,
        // so the full rate's pacing is kept: only the later periods are waited.
        const double until = due_ + double(periods - 1) * period_;
        const double woken = now_();
        if (woken < until && wait_ && wait_(until - woken)) {
            due_ = now_();
        } else {
            // The wait counts whole milliseconds: what it left is slept.
            if (const double left = until - now_(); left > 0.0) sleep_(left);
            due_ = until;
        }
    }
    due_ += period_;
}

} // namespace brawler
