#pragma once
#include <cstdint>

#include "engine/core/Process.h"

namespace engine {

// Game time. deltaTime is scaled by the time scale (0 freezes the game: routines,
// tweens, animation and movement); unscaled time always advances.
class Time {
public:
    static float DeltaTime() {
        const State& s = S();
        return s.paused_ ? 0.0f : s.delta_ * s.scale_;
    }
    static float UnscaledDeltaTime() { return S().delta_; }
    static float TimeScale() { return S().scale_; }
    static void SetTimeScale(float s) { S().scale_ = s < 0 ? 0 : s; }
    // Seconds of scaled game time since start.
    static double Now() { return S().now_; }
    static double UnscaledNow() { return S().unscaledNow_; }
    static std::uint64_t FrameCount() { return S().frames_; }
    static bool GamePaused() { return S().paused_; }

    // Puts the clocks where a recorded fight found them (a replay played back).
    static void SetClock(double now, double unscaledNow) {
        S().now_ = now;
        S().unscaledNow_ = unscaledNow;
    }

    // Called by the engine at the start of each frame.
    static void BeginFrame(float unscaledDt, bool gamePaused = false) {
        State& s = S();
        s.delta_ = unscaledDt;
        s.paused_ = gamePaused;
        if (!gamePaused) s.now_ += double(unscaledDt) * s.scale_;
        s.unscaledNow_ += unscaledDt;
        ++s.frames_;
    }

private:
    struct State {
        float delta_ = 0.0f;
        float scale_ = 1.0f;
        double now_ = 0.0;
        double unscaledNow_ = 0.0;
        std::uint64_t frames_ = 0;
        bool paused_ = false;
    };
    static State& S() { return Process::Current().Get<State>(); }
};

} // namespace engine
