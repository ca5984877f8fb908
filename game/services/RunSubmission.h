#pragma once
#include <cstdint>
#include <string>

namespace brawler {

// What the game sends the shared game service for one decided result: a won or lost
// level, or an endless run's end, with the coins the run paid and the run's replay
// (the service trusts only what that replay reaches when it plays it back). The id
// is made here, once, so a resend is known for what it is.
struct RunSubmission {
    std::string id;
    std::string mode;         // "level" or "endless"
    std::string result;       // "win" or "lose"
    int level = 0;
    int wave = 0;
    std::int64_t coins = 0;
    std::string replay;       // the replay's JSON; empty when the run was not recorded

    // The request body: the replay with the id beside it, or, without a replay, the
    // claim alone (which the service refuses, but which keeps the run's record).
    std::string Body() const;
    // 24 random hex digits.
    static std::string NewId();
};

} // namespace brawler
