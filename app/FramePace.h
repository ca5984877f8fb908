#pragma once

namespace brawler {

// How many display periods a windowed game waits before its next frame. While the
// player acts, or anything moves but a screen's looping ambient motion, every period
// has its frame. Once nothing has come from the player for kSettleSeconds and the
// screen shows only that ambient motion (a menu's breathing buttons, the fighter's
// idle, the leaves and the clouds), frames come at about kCalmHz: that motion follows
// the clock, so it looks the same sampled less often. Input, or any other motion,
// brings every period back with the very frame that sees it.
class FramePace {
public:
    // What one frame saw.
    struct Frame {
        double now = 0.0;        // seconds, monotonic
        bool input = false;      // something came from the player
        bool ambientOnly = false; // nothing moved but looping ambient motion
    };

    static constexpr double kCalmHz = 30.0;
    static constexpr double kSettleSeconds = 2.0;

    // For a display shown at displayHz frames a second.
    explicit FramePace(double displayHz);

    // The periods to wait after a frame that saw this (1: the next period's frame).
    int Decide(const Frame& frame);
    // The same for a frame of the running game, whose screen is asked whether only
    // ambient motion runs.
    int Next(double now, bool input);

    // The periods a calm screen waits, at this display's rate.
    int CalmPeriods() const { return calmPeriods_; }

private:
    int calmPeriods_;
    double busyAt_ = 0.0;
    bool seen_ = false;
};

} // namespace brawler
