#pragma once
#include <functional>
#include <stdexcept>
#include <string>

namespace service {

// What replaying a submitted run showed: whether it reached the result it claims,
// and that result. Only an accepted verdict's result is ever put on a board.
struct SubmissionVerdict {
    bool accepted = false;
    std::string reason;       // why it was refused
    bool endless = false;     // an endless run, else a level fight or a duel
    bool won = false;
    int level = 0;            // the level fought (a duel is its level's fight)
    int wave = 0;             // the endless wave reached
    long long coins = 0;      // the coins the run paid
};

// Thrown by a check that cannot be run now (the machine has no process or pipe to
// spare): the submission is answered 503, to be sent again, rather than refused.
class CheckUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays a submitted replay (the request's JSON body, already checked to be JSON of
// bounded size and depth) back and judges it. The program wires the game's replay
// verifier in; tests give one of their own.
using SubmissionCheck = std::function<SubmissionVerdict(const std::string& replayJson)>;

} // namespace service
