/*
 * Builds the function that judges a submitted run: it parses the JSON, plays the replay through
 * ReplayVerifier and takes the win, level, wave and coins from what the playback reached.
 */
#include "app/ReplayCheck.h"

#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayVerifier.h"
#include "service/ForkedCheck.h"

namespace brawler {

service::SubmissionCheck ReplayCheck::Make() {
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
        // Read from the replay's own scene, not from the playback: any scene other than GamePlay
        // counts as endless.
        verdict.endless = replay->scene != "GamePlay";
        verdict.won = played.reached.result == "win";
        verdict.level = played.reached.level;
        verdict.wave = played.reached.wave;
        verdict.coins = played.reached.coins;
        return verdict;
    };
}

service::SubmissionCheck ReplayCheck::Forked() {
    return service::ForkedCheck::Wrap(Make(), std::chrono::seconds(10), service::ForkedCheck::First::InThisProcess);
}

} // namespace brawler
