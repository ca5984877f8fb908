#pragma once
#include <cstdint>

namespace brawler {

// A 64-bit digest of where the fight stands after a frame: the simulation generator's
// state, the game clock, the kills and the result, and where the fighter and every
// enemy stand. What only shows (the camera, particles) is left out, so a run played
// on another target matches as long as its fight does. A replay carries these every
// so many frames, and a playback that goes another way is caught at the frame it does.
class FightFingerprint {
public:
    static std::uint64_t Now();
};

} // namespace brawler
