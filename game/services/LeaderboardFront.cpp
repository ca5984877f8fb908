/*
 * Passes a button press to the controller that LeaderboardController::Find returns; without a
 * current world that is null, too.
 */
#include "game/services/LeaderboardFront.h"

#include "engine/core/Log.h"
#include "game/services/LeaderboardController.h"

namespace brawler {

void LeaderboardFront::Show() {
    if (LeaderboardController* controller = LeaderboardController::Find()) {
        controller->ShowLeaderboard();
        return;
    }
    engine::Log::Error("LeaderboardController is not available");
}

} // namespace brawler
