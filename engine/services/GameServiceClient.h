#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/services/ServiceResult.h"

namespace engine {

// The mobile services kit's game-service client: sign-in of the player and the
// leaderboards (submitting a score to a board named by its id, and the service's
// own leaderboard screen). Every answer comes later, through its callback.
class GameServiceClient {
public:
    using Callback = std::function<void(const ServiceResult&)>;

    virtual ~GameServiceClient() = default;
    virtual void SignIn(Callback done) = 0;
    virtual bool IsSignedIn() const = 0;
    // The signed-in player's name; empty when nobody is signed in.
    virtual std::string PlayerName() const = 0;
    virtual void SubmitScore(const std::string& board, std::int64_t score, int context, Callback done) = 0;
    virtual void ShowLeaderboards(Callback done) = 0;
};

} // namespace engine
