#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace brawler {

// A change of what the player owns that was decided while the save was busy in
// another program: coins paid into the balance and levels unlocked up to a number,
// written once under its key whenever the save lets it, in this run or the next.
// It never says what the balance becomes; the balance is read when it is written.
struct PendingChange {
    // Once-only key: a change written once is never paid again, also when the
    // journal replays it after a run that could not drop it.
    std::string key;
    std::int64_t coins = 0;
    // The current level is raised to this one when lower; 0 unlocks nothing.
    int unlockUpTo = 0;
    // This run's own writes that go with the change (a spin spent), run when it is
    // written; it holds copies, never references to objects that may go first. Not
    // kept in the journal: a replay at the next start pays the coins and the unlock
    // only.
    std::function<void()> alongside;
};

} // namespace brawler
