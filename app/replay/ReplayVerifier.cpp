/*
 * Judges a replay by three tests in turn, the first to fail giving the reason. Its JSON form must
 * parse, the fight played back must match the recorded fingerprints, and the outcome must equal
 * the claim. During playback the player hands out frame times and inputs while the fight steps on
 * them.
 */
#include "app/replay/ReplayVerifier.h"

#include "app/replay/HeadlessFight.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayPlayer.h"
#include "engine/core/AssetError.h"

namespace brawler {

ReplayVerifier::Verdict ReplayVerifier::PlayBack(const Replay& replay) {
    Verdict verdict;
    HeadlessFight fight(replay);
    fight.Load();
    ReplayPlayer player(replay);
    auto check = replay.checks.begin();
    while (!player.Finished()) {
        // Read before the step, because FeedFrame moves the player on to the next frame.
        const std::size_t frame = player.Frame();
        fight.Step(player.FrameTime(), [&player] { player.FeedFrame(); });
        // A single cursor needs the checks in ascending frame order, as with 29, then 59.
        if (check != replay.checks.end() && check->frame == frame) {
            if (fight.Fingerprint(player.Finished()) != check->fingerprint) {
                verdict.divergedAt = check->frame;
                break;
            }
            ++check;
        }
    }
    verdict.reached = fight.Finish();
    return verdict;
}

ReplayVerifier::Verdict ReplayVerifier::Verify(const Replay& replay) {
    // A replay made in the program is checked as strictly as one read from a file.
    std::string problem;
    if (!ReplayFile::Parse(ReplayFile::ToJson(replay), problem)) {
        Verdict refused;
        refused.reason = problem;
        return refused;
    }
    Verdict verdict;
    try {
        verdict = PlayBack(replay);
    } catch (const engine::AssetError& e) {
        // The assignment never happened, so reached and divergedAt keep their defaults.
        verdict.reason = std::string("cannot be played: a required asset is missing: ") + e.what();
        return verdict;
    }
    // Tested before the claim, since a playback cut short has only a partial outcome.
    if (verdict.divergedAt) {
        verdict.reason = "the fight goes another way than recorded by frame " + std::to_string(*verdict.divergedAt);
        return verdict;
    }
    if (verdict.reached != replay.claim) {
        verdict.reason = "the replay claims " + Describe(replay.claim) + " but plays back to " + Describe(verdict.reached);
        return verdict;
    }
    verdict.accepted = true;
    return verdict;
}

std::string ReplayVerifier::Describe(const Replay::Outcome& o) {
    return o.result + " on level " + std::to_string(o.level) + ", wave " + std::to_string(o.wave) + ", " +
           std::to_string(o.coins) + " coins";
}

} // namespace brawler
