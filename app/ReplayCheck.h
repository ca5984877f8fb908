#pragma once
#include "service/SubmissionVerdict.h"

namespace brawler {

// The game service's judge of submitted runs: the game's own replay verifier,
// playing each replay back headless and comparing the result it reaches with the
// one it claims.
class ReplayCheck {
public:
    static service::SubmissionCheck Make();
    // The same, each replay after the first played in a child process of its own (as
    // the service's workers play at once), given up after ten seconds.
    static service::SubmissionCheck Forked();
};

} // namespace brawler
