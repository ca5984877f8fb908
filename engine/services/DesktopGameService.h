#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/services/GameServiceClient.h"
#include "engine/services/GameServiceOutcome.h"

namespace engine {

// The desktop stand-in for the platform's game service: sign-in to a local profile
// named after the computer's user (a moment of unscaled time; refused when the
// outcome is Fail), boards kept in the settings store (ScoreBoards), and the
// leaderboard screen. Submissions without a signed-in player are refused and kept
// nowhere.
class DesktopGameService : public GameServiceClient, public Object {
public:
    static constexpr float kSignInSeconds = 0.3f;
    using Clock = std::function<std::int64_t()>;

    DesktopGameService(std::function<SignInOutcome()> outcome, Clock clock = {});

    void SignIn(Callback done) override;
    bool IsSignedIn() const override { return !player_.empty(); }
    std::string PlayerName() const override { return player_; }
    void SubmitScore(const std::string& board, std::int64_t score, int context, Callback done) override;
    void ShowLeaderboards(Callback done) override;

private:
    std::function<SignInOutcome()> outcome_;
    Clock clock_;
    std::string player_;
};

} // namespace engine
