#pragma once
#include <string>

#include "app/replay/Replay.h"

namespace brawler {

// Plays a replay back headless through the game's own simulation and says whether
// the run reaches what its claim says. The run is played in a fresh engine::Process
// (the caller's state is left as it was) with a store in memory, no window and no
// sound, as fast as the machine goes. Call it from one thread at a time.
class ReplayVerifier {
public:
    struct Verdict {
        bool accepted = false;
        // Why it was refused; empty when accepted.
        std::string reason;
        // What the run reached when played back (all "none" and 0 when it could not be played).
        Replay::Outcome reached;
    };

    static Verdict Verify(const Replay& replay);
    // Plays the replay back and gives what it reaches, whatever it claims. The replay
    // must be well formed (as ReplayFile reads it).
    static Replay::Outcome PlayBack(const Replay& replay);
    // One line for a person: "win on level 3, wave 0, 120 coins".
    static std::string Describe(const Replay::Outcome& outcome);
};

} // namespace brawler
