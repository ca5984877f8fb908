#include "app/ReplayCheck.h"

// The replay verifier comes with the game's replays; a build without them verifies
// nothing, and so believes nothing.
#if __has_include("app/replay/ReplayVerifier.h")
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayVerifier.h"
#define BRAWLER_HAS_REPLAYS 1
#endif

namespace brawler {

service::SubmissionCheck ReplayCheck::Make() {
#ifdef BRAWLER_HAS_REPLAYS
    return [](const std::string& replayJson) {
        service::SubmissionVerdict verdict;
        std::string error;
        const auto replay = ReplayFile::Parse(replayJson, error);
        if (!replay) {
            verdict.reason = "not a replay: " + error;
            return verdict;
        }
        const ReplayVerifier::Verdict played = ReplayVerifier::Verify(*replay);
        verdict.accepted = played.accepted;
        verdict.reason = played.reason;
        verdict.endless = replay->scene != "GamePlay";
        verdict.won = played.reached.result == "win";
        verdict.level = played.reached.level;
        verdict.wave = played.reached.wave;
        verdict.coins = played.reached.coins;
        return verdict;
    };
#else
    return [](const std::string&) {
        service::SubmissionVerdict verdict;
        verdict.reason = "this service cannot play replays back yet";
        return verdict;
    };
#endif
}

} // namespace brawler
