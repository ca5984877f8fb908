/*
 * Turns the end of a run into a RunSubmission and hands it on. The public entry points fill in the
 * fields and pass it to Decided, which tells the listeners and the local boards first and queues
 * it only when a service address is set. Ids queued while recording collect in per-process state
 * until AttachReplay empties that list.
 */
#include "game/services/RunResults.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/core/LevelManager.h"
#include "game/services/GameServiceLink.h"
#include "game/services/LeaderboardController.h"
#include "game/services/SubmissionQueue.h"

namespace brawler {

void RunResults::LevelDecided(int level, bool won, std::int64_t coins) {
    RunSubmission s;
    s.mode = "level";
    s.result = won ? "win" : "lose";
    s.level = level;
    s.coins = coins;
    Decided(std::move(s));
}

void RunResults::LevelWon(int level, std::int64_t coins) {
    LevelManager::UnlockAfterWin(level);
    LevelDecided(level, true, coins);
}

void RunResults::EndlessDecided(int wave, std::int64_t coins) {
    RunSubmission s;
    s.mode = "endless";
    s.result = "lose";
    s.wave = wave;
    s.coins = coins;
    Decided(std::move(s));
}

void RunResults::Decided(RunSubmission submission) {
    // Listeners get the submission with an empty id, since an id is made only for a result that is
    // queued.
    OnDecided.Invoke(submission);
    if (LeaderboardController* controller = LeaderboardController::Instance()) controller->SubmitScore();
    if (GameServiceLink::ServiceUrl().empty()) return;
    submission.id = RunSubmission::NewId();
    SubmissionQueue::Add({submission.id, submission.Body()});
    // Noted before Poke, so AwaitsReplay already answers true for this id when the link is poked.
    if (S().recording_) S().awaiting_.push_back(submission.id);
    engine::Log::Info("Result " + submission.id + " queued for the game service");
    if (GameServiceLink* link = GameServiceLink::instance.Get()) link->Poke();
}

// A replay reaches the run's last result: earlier ones of the same run keep only
// their claim (which a verifying service refuses) rather than count its coins twice.
void RunResults::AttachReplay(const std::string& replayJson) {
    // Taking the list also empties it, so the next run starts with nothing awaited. With a, b and
    // c waiting, only c gets the replay as its body.
    const std::vector<std::string> awaiting = std::exchange(S().awaiting_, {});
    if (!awaiting.empty()) {
        RunSubmission s;
        s.id = awaiting.back();
        s.replay = replayJson;
        SubmissionQueue::Replace({s.id, s.Body()});
    }
    if (GameServiceLink* link = GameServiceLink::instance.Get()) link->Poke();
}

bool RunResults::AwaitsReplay(const std::string& id) {
    const auto& awaiting = S().awaiting_;
    return std::find(awaiting.begin(), awaiting.end(), id) != awaiting.end();
}

} // namespace brawler
