#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/replay/Replay.h"

namespace brawler {

// Records the fight being played, in a window or headless: told each frame's time
// where the frame loop takes it, it hears every input fed to the game (the platform's
// events, an input script, the built-in player) through the input's feed observer,
// and so keeps exactly what the frames were given, with the fight's fingerprint every
// so many frames. Begin it after the generator is
// seeded and the save is in place, before the fight's scene is built.
class ReplayRecorder {
public:
    ReplayRecorder() = default;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;
    ~ReplayRecorder();

    // Starts listening. The saved values the fight reads are taken from the current
    // store, the clock from the game's.
    void Begin(std::uint64_t seed, const std::string& scene, int level, const std::string& ads);
    // A new frame with this time; inputs fed from here on are this frame's.
    void BeginFrame(float dt);
    // The frame has been stepped: its fingerprint is kept when one falls due.
    void EndFrame();
    // Stops listening and gives the replay with what the run says it reached. The
    // last frame's fingerprint is the one given, when the frame ended with a scene
    // load that ended the fight (see HeadlessFight).
    Replay Finish(const Replay::Outcome& claim, std::optional<std::uint64_t> lastFingerprint = std::nullopt);
    bool Recording() const { return recording_; }

private:
    void Heard(const engine::InputEvent& event);

    Replay replay_;
    std::uint64_t lastFingerprint_ = 0;
    bool recording_ = false;
};

} // namespace brawler
