/*
 * Advances a coroutine frame by frame. Each co_await records its wait in the promise; Tick tests
 * that wait and calls Resume, which runs the body to its next wait or its end.
 */
#include "engine/core/Routine.h"

namespace engine {

void Routine::Resume() {
    auto& p = handle_.promise();
    // Cleared first, because the body sets its next wait while it runs.
    p.wait = promise_type::Wait::None;
    handle_.resume();
    if (p.error) std::rethrow_exception(std::exchange(p.error, nullptr));
}

void Routine::Begin(unsigned long long frame) {
    if (started_ || Done()) return;
    started_ = true;
    startFrame_ = frame;
    Resume();
}

bool Routine::Tick(float scaledDt, float unscaledDt, unsigned long long frame) {
    if (Done()) return true;
    using Wait = promise_type::Wait;
    auto& p = handle_.promise();
    if (!started_) Begin(frame);
    // Waits begun in the frame the routine started count from the next frame.
    if (frame == startFrame_ || Done()) return Done();
    bool frameUsed = false;
    while (!Done()) {
        switch (p.wait) {
            case Wait::None:
                Resume();
                break;
            case Wait::Frame:
                if (frameUsed) return false;
                frameUsed = true;
                Resume();
                break;
            case Wait::Until:
                if (frameUsed || !p.until()) return false;
                frameUsed = true;
                Resume();
                break;
            case Wait::Seconds: {
                // The frame's time is taken off once, however many waits it covers. With 0.05 s
                // and waits of 0.02 s, remaining goes to -0.03, -0.01, then 0.01: two waits finish
                // and the third has 0.01 s left.
                if (!frameUsed) {
                    p.remaining -= p.unscaled ? unscaledDt : scaledDt;
                    frameUsed = true;
                }
                if (p.remaining > 1e-6f) return false;
                // The overshoot (remaining <= 0) carries into the next wait.
                Resume();
                break;
            }
        }
    }
    return true;
}

} // namespace engine
