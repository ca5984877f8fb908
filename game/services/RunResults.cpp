#include "game/services/RunResults.h"

#include "engine/core/Log.h"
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

void RunResults::EndlessDecided(int wave, std::int64_t coins) {
    RunSubmission s;
    s.mode = "endless";
    s.result = "lose";
    s.wave = wave;
    s.coins = coins;
    Decided(std::move(s));
}

void RunResults::Decided(RunSubmission submission) {
    if (LeaderboardController* controller = LeaderboardController::Instance()) controller->SubmitScore();
    if (GameServiceLink::ServiceUrl().empty()) return;
    submission.id = RunSubmission::NewId();
    if (S().replay_) submission.replay = S().replay_(submission);
    SubmissionQueue::Add({submission.id, submission.Body()});
    engine::Log::Info("Result " + submission.id + " queued for the game service");
    if (GameServiceLink* link = GameServiceLink::instance.Get()) link->Poke();
}

} // namespace brawler
