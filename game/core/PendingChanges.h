#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Process.h"
#include "game/core/PendingChange.h"

namespace brawler {

// The changes of this run that met a busy save (another program holding its write
// lock), in the order they were decided. Each is tried again on the frames after,
// and once more, with a bounded wait, before the program ends; whatever is still
// pending then stays in the journal beside the save and is written by the next
// start. Owed coins whose move into the balance met a busy save are settled the
// same way. Nothing here is ever dropped unwritten, nor written twice: every change
// carries a once-only key, and the journal keeps the changes of another copy of the
// game on the same save until their keys are used.
class PendingChanges {
public:
    // The journal file of the save in use ("" for a save in memory, which no other
    // program can lock). Changes it holds from an earlier run are taken in.
    static void UseJournal(const std::string& path);
    // Queues change (given a fresh once-only key when it has none) and journals it.
    static void Add(PendingChange change);
    // Asks for the owed coins to be settled on a later frame.
    static void SettleOwedLater();
    // Tries to write everything pending, waiting at most waitMs for the lock each
    // time; true when nothing is pending any more.
    static bool Retry(int waitMs);
    static bool Any();
    static std::size_t Count();
    // Coins decided but not yet written, for the counter's "pending" mark.
    static std::int64_t Coins();
    // A key no other change has.
    static std::string FreshKey();

private:
    struct State {
        std::string journal;
        std::vector<PendingChange> changes;
        bool settleOwed = false;
    };
    static State& S() { return engine::Process::Current().Get<State>(); }
    static void Journal();
};

} // namespace brawler
