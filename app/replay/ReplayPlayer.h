#pragma once
#include <cstddef>
#include <string>

#include "app/replay/Replay.h"

namespace brawler {

// Plays a replay's frames back: each frame's recorded time and the inputs fed on it,
// in their order. Start() puts the run where the recording began, before its first
// scene loads; the player holds its own copy of the replay.
class ReplayPlayer {
public:
    explicit ReplayPlayer(Replay replay) : replay_(std::move(replay)) {}

    // Seeds the generator, sets the clock, writes the saved values into the current store and sets up
    // the fight as the command line does (a level as --level N starts it); gives the
    // scene to load.
    static std::string Start(const Replay& replay);

    bool Finished() const { return frame_ >= replay_.frameTimes.size(); }
    std::size_t Frame() const { return frame_; }
    float FrameTime() const { return replay_.frameTimes.at(frame_); }
    // Feeds this frame's inputs and moves on to the next frame.
    void FeedFrame();
    const Replay& Recorded() const { return replay_; }

private:
    Replay replay_;
    std::size_t frame_ = 0;
    std::size_t input_ = 0;
};

} // namespace brawler
