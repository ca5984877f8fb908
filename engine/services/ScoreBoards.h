#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The desktop game service's leaderboards, kept in the settings store: one entry per
// board, "GameService_Board_" + the board's id, holding the JSON list of its
// submissions oldest first. A board keeps its latest kMaxKept submissions and,
// whatever its age, its best one.
class ScoreBoards {
public:
    static constexpr std::size_t kMaxKept = 100;
    static constexpr const char* kKeyPrefix = "GameService_Board_";

    struct Submission {
        std::int64_t score = 0;
        int context = 0;
        std::int64_t time = 0; // seconds since 1970, UTC
    };
    // A board the service knows, from its listing (the data asset "GameService/Leaderboards").
    struct Board {
        std::string id;
        std::string title;
        std::string unit;
    };

    static void Submit(const std::string& board, const Submission& submission);
    static std::vector<Submission> Submissions(const std::string& board);
    // The highest score (the earliest of equal ones); score -1 when the board is empty.
    static Submission Best(const std::string& board);
    // The listed boards; a listing that cannot be read gives the three the game
    // uses, with a warning.
    static std::vector<Board> Listing();
};

} // namespace engine
