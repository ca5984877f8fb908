#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace brawler {

// A change of what the player owns that was decided while the save was busy in
// another program: coins paid into the balance and the unlock a won level earns,
// written once under its key whenever the save lets it, in this run or the next.
// It never says what the balance becomes; the balance is read when it is written.
struct PendingChange {
    // Once-only key: a change written once is never paid again, also when the
    // journal replays it after a run that could not drop it.
    std::string key;
    std::int64_t coins = 0;
    // The level won, whose next one unlocks as after any win; 0 unlocks nothing.
    int wonLevel = 0;
    // This run's own writes that go with the change (a spin spent), run when it is
    // written; it holds copies, never references to objects that may go first. Not
    // kept in the journal: a replay at the next start pays the coins and the unlock
    // only.
    std::function<void()> alongside;
};

} // namespace brawler
