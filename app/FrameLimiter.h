#pragma once
#include <functional>

namespace brawler {

// Paces a windowed game's frames at a rate (the display's refresh): at the end of
// each frame it sleeps until the frame's due time, then the next frame is due one
// period later. A frame that ran late makes the next one due at once, but a run more
// than a period behind starts over from now rather than racing to catch up. The
// clock and the sleep are given, so the pacing can be checked with a fake clock.
class FrameLimiter {
public:
    using Clock = std::function<double()>;           // seconds, monotonic
    using Sleep = std::function<void(double)>;       // seconds

    FrameLimiter(double hz, Clock now, Sleep sleep);

    // A limiter on the steady clock that sleeps the thread.
    static FrameLimiter Real(double hz);
    // The rate to pace at for a display refresh in Hz (0 or less when unknown: 60).
    static double RateFor(int refreshHz);

    void EndFrame();
    double Period() const { return period_; }

private:
    double period_;
    Clock now_;
    Sleep sleep_;
    double due_ = 0.0;
    bool started_ = false;
};

} // namespace brawler
