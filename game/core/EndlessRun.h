#pragma once
#include <optional>

#include "engine/core/Process.h"

namespace brawler {

// The wave of this copy's endless run. It is kept in the store (GameInfo's
// EndlessWave) so that a run carries on after a restart, but two copies of the game
// on one save each count their own: a copy takes the stored wave the first time it
// asks, and from then on only its own waves move it, whatever another copy writes.
// The run is paid for the waves it counted.
class EndlessRun {
public:
    static int Wave();
    // Sets the run's wave (within the stored value's bounds) and stores it.
    static void Wave(int wave);

private:
    struct State {
        std::optional<int> wave;
    };
    static State& S() { return engine::Process::Current().Get<State>(); }
};

} // namespace brawler
