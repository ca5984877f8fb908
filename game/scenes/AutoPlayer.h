#pragma once
#include <string>

#include "engine/core/Process.h"
#include "engine/core/Ref.h"

namespace brawler {

class WaveUI;

// The built-in player of --autoplay. "good" plays as a skilled player: it taps the
// side of the front enemy once that enemy is in reach (and so follows an enemy that
// switches sides), and in a boss duel reads the arrow row and taps it at a human pace.
// "keys" plays as "good" with the left and right arrow keys only. "idle" never taps;
// "mash" taps at random. Taps and keys go through the real input path.
class AutoPlayer {
public:
    enum class Mode { Off, Good, Idle, Mash, Keys };

    static void SetMode(const std::string& mode);
    static Mode CurrentMode() { return S().mode_; }
    // Called once per frame before the world steps.
    static void Feed();

private:
    static void PlayCrowd();
    static void PlayDuel();
    static void Tap(int side);

    struct State {
        Mode mode_ = Mode::Off;
        double nextDuelTap_ = 0.0;
        double nextMash_ = 0.0;
        engine::Ref<WaveUI> duelBar_;
    };
    static State& S() { return engine::Process::Current().Get<State>(); }
};

} // namespace brawler
