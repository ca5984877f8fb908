#pragma once
#include <optional>
#include <string>

#include "app/replay/Replay.h"

namespace brawler {

// Plays a replay back headless through the game's own simulation and says whether
// the run reaches what its claim says, having gone the way it was recorded (its
// fingerprints match at every check). The run is played in a fresh engine::Process
// (the caller's state is left as it was) with a store in memory, no window and no
// sound, as fast as the machine goes. Call it from one thread at a time.
class ReplayVerifier {
public:
    struct Verdict {
        bool accepted = false;
        // Why it was refused; empty when accepted.
        std::string reason;
        // What the run reached when played back ("none" and 0 when it was not played).
        Replay::Outcome reached;
        // The first frame whose fingerprint differs from the recording's, if any.
        std::optional<std::uint32_t> divergedAt;
    };

    static Verdict Verify(const Replay& replay);
    // One line for a person: "win on level 3, wave 0, 120 coins".
    static std::string Describe(const Replay::Outcome& outcome);

private:
    // Plays a well-formed replay to its end, or to the first check it fails.
    static Verdict PlayBack(const Replay& replay);
};

} // namespace brawler
