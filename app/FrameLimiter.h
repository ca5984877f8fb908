#pragma once
#include <functional>

namespace brawler {

// Paces a windowed game's frames at a rate (the display's refresh): at the end of
// each frame it sleeps until the frame's due time, then the next frame is due one
// period later. A frame that ran late makes the next one due at once, but a run more
// than a period behind starts over from now rather than racing to catch up. A frame
// may ask to wait several periods (a calm screen); the first period is slept, and
// the rest is waited for input, which brings the next frame forward to at once, so
// the player's first tap is never held up longer than at the full rate. The clock,
// the sleep and the wait are given, so the pacing can be checked with a fake clock.
class FrameLimiter {
public:
    using Clock = std::function<double()>;           // seconds, monotonic
    using Sleep = std::function<void(double)>;       // seconds
    // Waits at most the seconds given; true as soon as input has come.
    using Wait = std::function<bool(double)>;

    // Without a wait, the extra periods are slept.
    FrameLimiter(double hz, Clock now, Sleep sleep, Wait wait = {});

    // A limiter on the steady clock that sleeps the thread, waiting with wait.
    static FrameLimiter Real(double hz, Wait wait = {});
    // The rate to pace at for a display refresh in Hz (0 or less when unknown: 60).
    static double RateFor(int refreshHz);

    // Ends a frame; the next is due periods periods after this one was.
    void EndFrame(int periods = 1);
    double Period() const { return period_; }

private:
    double period_;
    Clock now_;
    Sleep sleep_;
    Wait wait_;
    double due_ = 0.0;
    bool started_ = false;
};

} // namespace brawler
