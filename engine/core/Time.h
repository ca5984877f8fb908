#pragma once
#include <cstdint>

namespace engine {

// Game time. deltaTime is scaled by the time scale (0 freezes the game: routines,
// tweens, animation and movement); unscaled time always advances.
class Time {
public:
    static float DeltaTime() { return paused_ ? 0.0f : delta_ * scale_; }
    static float UnscaledDeltaTime() { return delta_; }
    static float TimeScale() { return scale_; }
    static void SetTimeScale(float s) { scale_ = s < 0 ? 0 : s; }
    // Seconds of scaled game time since start.
    static double Now() { return now_; }
    static double UnscaledNow() { return unscaledNow_; }
    static std::uint64_t FrameCount() { return frames_; }
    static bool GamePaused() { return paused_; }

    // Called by the engine at the start of each frame.
    static void BeginFrame(float unscaledDt, bool gamePaused = false) {
        delta_ = unscaledDt;
        paused_ = gamePaused;
        if (!gamePaused) now_ += double(unscaledDt) * scale_;
        unscaledNow_ += unscaledDt;
        ++frames_;
    }
    static void Reset() { delta_ = 0; scale_ = 1; now_ = 0; unscaledNow_ = 0; frames_ = 0; paused_ = false; }

private:
    static inline float delta_ = 0.0f;
    static inline float scale_ = 1.0f;
    static inline double now_ = 0.0;
    static inline double unscaledNow_ = 0.0;
    static inline std::uint64_t frames_ = 0;
    static inline bool paused_ = false;
};

} // namespace engine
