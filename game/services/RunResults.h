#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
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
    struct State {
        bool recording_ = false;
        std::vector<std::string> awaiting_;
        engine::Event<const RunSubmission&> OnDecided;
    };
    static State& S() { return engine::Process::Current().Get<State>(); }

public:
    static void LevelDecided(int level, bool won, std::int64_t coins);
    // A won level: the next one unlocks, and the result is decided as above.
    static void LevelWon(int level, std::int64_t coins);
    static void EndlessDecided(int wave, std::int64_t coins);

    // Raised with every result as it is decided, the shared boards on or off (a
    // replay's recording and its playback both take the fight's result from here).
    static constexpr engine::PerProcess<&State::OnDecided> OnDecided{};

    // The frame loop records this run's replay: the results it decides wait in the
    // queue, unsent, until AttachReplay gives them the replay that reaches them.
    static void RecordReplays(bool on) { S().recording_ = on; }
    static void AttachReplay(const std::string& replayJson);
    // Whether a queued result waits for this run's replay.
    static bool AwaitsReplay(const std::string& id);

private:
    static void Decided(RunSubmission submission);
};

} // namespace brawler
