#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/PerProcess.h"
#include "engine/core/Process.h"
#include "game/services/RunSubmission.h"

namespace brawler {

// Where a result goes the moment it is decided (a level won or lost, an endless run
// ended): onto the local boards through the LeaderboardController, so a board's best
// never misses a run, and, with the shared game service on, into the save's queue
// of submissions. Called inside the transaction that records the run's coins as
// owed, so the result and its coins are kept together or not at all.
class RunResults {
public:
    static void LevelDecided(int level, bool won, std::int64_t coins);
    static void EndlessDecided(int wave, std::int64_t coins);

    // The replay JSON of the run whose result is being decided; empty when the run
    // is not recorded. The frame loop that records installs it.
    using ReplaySource = std::function<std::string(const RunSubmission&)>;
    static void SetReplaySource(ReplaySource source) { S().replay_ = std::move(source); }

private:
    static void Decided(RunSubmission submission);

    struct State {
        ReplaySource replay_;
    };
    static State& S() { return engine::Process::Current().Get<State>(); }
};

} // namespace brawler
