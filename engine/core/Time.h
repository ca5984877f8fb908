#pragma once
#include <cstdint>

#include "engine/core/Process.h"

namespace engine {

// Game time. deltaTime is scaled by the time scale (0 freezes the game: routines,
// tweens, animation and movement); unscaled time always advances.
class Time {
public:
    static float DeltaTime() { return S().paused_ ? 0.0f : S().delta_ * S().scale_; }
    static float UnscaledDeltaTime() { return S().delta_; }
    static float TimeScale() { return S().scale_; }
    static void SetTimeScale(float s) { S().scale_ = s < 0 ? 0 : s; }
    // Seconds of scaled game time since start.
    static double Now() { return S().now_; }
    static double UnscaledNow() { return S().unscaledNow_; }
    static std::uint64_t FrameCount() { return S().frames_; }
    static bool GamePaused() { return S().paused_; }

    // Called by the engine at the start of each frame.
    static void BeginFrame(float unscaledDt, bool gamePaused = false) {
        S().delta_ = unscaledDt;
        S().paused_ = gamePaused;
        if (!gamePaused) S().now_ += double(unscaledDt) * S().scale_;
        S().unscaledNow_ += unscaledDt;
        ++S().frames_;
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
