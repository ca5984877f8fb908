/*
 * Answers sign-in, score and leaderboard requests locally. The player name doubles as the sign-in
 * state: a successful sign-in fills it, a refused one clears it, and submitting a score depends on
 * it. Sign-in answers after a delay, while the other two requests call back before they return.
 */
#include "engine/services/DesktopGameService.h"

#include <ctime>

#include "engine/core/Ref.h"
#include "engine/services/AdsScheduler.h"
#include "engine/services/LeaderboardScreen.h"
#include "engine/services/LocalProfile.h"
#include "engine/services/ScoreBoards.h"

namespace engine {

DesktopGameService::DesktopGameService(std::function<SignInOutcome()> outcome, Clock clock)
    : outcome_(std::move(outcome)), clock_(std::move(clock)) {}

void DesktopGameService::SignIn(Callback done) {
    Ref<DesktopGameService> self(this);
    AdsScheduler::After(kSignInSeconds, [self, done = std::move(done)] {
        if (!self) return;
        ServiceResult result = ServiceResult::Success();
        // The outcome is asked when the delay ends, so a switch changed meanwhile still counts. A
        // refusal also signs out a player who was signed in before.
        if (self->outcome_() == SignInOutcome::Fail) {
            self->player_.clear();
            result = ServiceResult::Error("Sign-in failed: the game service refused the player");
        } else {
            self->player_ = LocalProfile::SystemUserName();
        }
        if (done) done(result);
    });
}

void DesktopGameService::SubmitScore(const std::string& board, std::int64_t score, int context, Callback done) {
    ServiceResult result = ServiceResult::Success();
    if (!IsSignedIn()) {
        result = ServiceResult::Error("Not signed in to the game service");
    } else {
        // An injected clock wins over the system time.
        const std::int64_t now = clock_ ? clock_() : std::int64_t(std::time(nullptr));
        ScoreBoards::Submit(board, {score, context, now});
    }
    if (done) done(result);
}

void DesktopGameService::ShowLeaderboards(Callback done) {
    // The screen opens even with no player signed in; only the reported result differs.
    LeaderboardScreen::Open(player_);
    if (done) done(IsSignedIn() ? ServiceResult::Success() : ServiceResult::Error("Not signed in to the game service"));
}

} // namespace engine
