#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One shared leaderboard as the game service tells it: its best entries, the
// player's own place and the entries around it. Rank 1 is the best.
struct BoardStanding {
    struct Entry {
        std::int64_t rank = 0;
        std::string player;  // the service's id of the player
        std::string name;
        std::int64_t score = 0;
    };

    std::string board;
    std::int64_t total = 0;
    std::vector<Entry> top;
    std::optional<Entry> me;
    std::vector<Entry> around;

    // A board answer's JSON; nothing when it is not one (a missing field, a rank
    // below 1, a name that is not text). At most kMaxRows entries are read per list.
    static std::optional<BoardStanding> Parse(const std::string& json);
    static constexpr std::size_t kMaxRows = 100;
};

} // namespace engine
