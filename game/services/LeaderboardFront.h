#pragma once

namespace brawler {

// What a leaderboard button does: opens the leaderboard through the scene's
// LeaderboardController, found by a scene search. Without one (a scene started on
// its own, a test bench) the button logs that it is missing and does nothing else.
class LeaderboardFront {
public:
    static void Show();
};

} // namespace brawler
