/*
 * Records whole fights with the built-in player and has ReplayVerifier play them again. An
 * untouched recording must be accepted and reach its own claim; one changed in a single respect
 * must be refused, with the reason that belongs to the change. The last test checks that neither
 * recording nor verifying disturbs the random numbers of the calling program. Both tables start
 * from Record(), so the fights depend on the seeds and the game's rules, and the preconditions are
 * asserted before a verdict is judged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "app/replay/ReplayVerifier.h"
#include "engine/core/Random.h"
#include "game/endless/EndlessSceneController.h"
#include "replay/RecordedFight.h"
#include "support/TestNames.h"

namespace {

using brawler::Replay;
using brawler::ReplayVerifier;
using replay_test::Record;
using replay_test::Recording;

struct RecordedRun {
    std::string name;
    Recording recording;
    // What the fight must have reached for the case to mean anything.
    std::function<void(const Replay::Outcome&)> reached;
};

void PrintTo(const RecordedRun& r, std::ostream* out) { *out << r.name; }

class RecordedRunTest : public ::testing::TestWithParam<RecordedRun> {};

// Each recorded fight plays back headless, in a process of its own, to exactly the
// end it was recorded with, fingerprints matching all the way.
TEST_P(RecordedRunTest, VerifiesToWhatItReached) {
    const Replay replay = Record(GetParam().recording);
    // Comes before the verdict: if a seed no longer leads to the win or the wave the case is
    // about, this fails instead of letting another fight pass in its place.
    GetParam().reached(replay.claim);
    const ReplayVerifier::Verdict verdict = ReplayVerifier::Verify(replay);
    EXPECT_TRUE(verdict.accepted) << verdict.reason;
    EXPECT_EQ(verdict.reached, replay.claim);
    EXPECT_FALSE(verdict.divergedAt);
    // The division rounds down: were kCheckEvery 60, a fight of 1000 frames would need at least 16
    // checks.
    EXPECT_GE(replay.checks.size(), replay.frameTimes.size() / Replay::kCheckEvery);
    // back() on an empty vector is undefined, so the test must stop here.
    ASSERT_FALSE(replay.checks.empty());
    // Frames count from 0, so the last is size - 1. A check there covers the frames after the last
    // regular one too.
    EXPECT_EQ(replay.checks.back().frame, replay.frameTimes.size() - 1);
}

void Won(const Replay::Outcome& o) {
    EXPECT_EQ(o.result, "win");
    EXPECT_GT(o.coins, 0);
}

// What a case doesn't name keeps Recording's default: level 1, seed 7, the "good" player, even
// frames of 1/60 and at most 7200 of them. The endless run gets 12000, or 200 seconds, and is
// judged by its wave alone, not by how it ended.
INSTANTIATE_TEST_SUITE_P(
    Fights, RecordedRunTest,
    ::testing::Values(
        RecordedRun{"ALevelWon", Recording{}, Won},
        RecordedRun{"ALevelLost", Recording{.autoplay = "idle"},
                    [](const Replay::Outcome& o) { EXPECT_EQ(o.result, "lose"); }},
        RecordedRun{"ABossDuelWon", Recording{.level = 10, .seed = 3}, Won},
        RecordedRun{"AnEndlessRunPastABossWave",
                    Recording{.scene = "Endless", .seed = 3, .mostFrames = 60 * 200},
                    [](const Replay::Outcome& o) { EXPECT_GT(o.wave, brawler::EndlessSceneController::BossWave); }},
        // A window's uneven frames, drawn after each: the playback steps the same times.
        RecordedRun{"UnevenFrameTimes",
                    Recording{.level = 2,
                              .seed = 21,
                              .frameTimes = {1.0f / 60, 1.0f / 31, 0.0123f, 1.0f / 144, 0.05f, 0.0171f},
                              .drawn = true},
                    Won},
        RecordedRun{"TheArrowKeysOnly", Recording{.level = 3, .seed = 5, .autoplay = "keys"}, Won}),
    testing_support::CaseName<RecordedRun>);

struct Tampering {
    std::string name;
    std::function<void(Replay&)> change;
    // A part of the reason it is refused with.
    std::string reason;
};

void PrintTo(const Tampering& t, std::ostream* out) { *out << t.name; }

// The first tap of the recording: its down and up, and the move before them.
std::vector<Replay::Input>::iterator FirstTap(Replay& r) {
    // Points at the pointer going down, or at end() when the recording has none; the callers
    // dereference it unchecked and rely on SetUp having ruled that out.
    return std::find_if(r.inputs.begin(), r.inputs.end(), [](const Replay::Input& i) {
        return i.event.kind == engine::InputEvent::Kind::PointerDown;
    });
}

void OnFirstTapFrame(Replay& r, const std::function<void(Replay::Input&)>& change) {
    // Copied before the loop, because a change may move the inputs to another frame. All the tap's
    // inputs have to move together: with the down on frame 101 and its up left on 100, the replay
    // would be refused for its order and not for how it plays.
    const std::uint32_t frame = FirstTap(r)->frame;
    for (Replay::Input& i : r.inputs)
        if (i.frame == frame && i.event.kind != engine::InputEvent::Kind::ScreenSize) change(i);
}

class TamperedReplayTest : public ::testing::TestWithParam<Tampering> {
protected:
    // A fatal failure here keeps the test body from running, so the changes can count on a won
    // fight with a tap in it.
    void SetUp() override {
        replay_ = Record(Recording{});
        ASSERT_EQ(replay_.claim.result, "win");
        ASSERT_NE(FirstTap(replay_), replay_.inputs.end());
    }
    Replay replay_;
};

TEST_P(TamperedReplayTest, IsRefusedWithAReason) {
    Replay changed = replay_;
    GetParam().change(changed);
    // Guards against a change that changes nothing, such as doubling zero coins: the verifier
    // would rightly accept that replay, and the failure would point at the wrong place.
    ASSERT_NE(changed, replay_);
    const ReplayVerifier::Verdict verdict = ReplayVerifier::Verify(changed);
    EXPECT_FALSE(verdict.accepted);
    EXPECT_NE(verdict.reason.find(GetParam().reason), std::string::npos) << verdict.reason;
}

// A changed input or frame time must be caught by a fingerprint along the way. A changed claim
// leaves the play as recorded, so there it is the end that doesn't match.
constexpr const char* kDiverged = "goes another way than recorded";
constexpr const char* kClaim = "the replay claims";

// The fixed indexes need a recording of more than 100 frames with at least four checks. nextafter
// gives the closest float below the recorded time, the smallest change a frame time can have, and
// it must still show in the fingerprints.
INSTANTIATE_TEST_SUITE_P(
    Changes, TamperedReplayTest,
    ::testing::Values(
        Tampering{"ATapOnTheOtherSide",
                  [](Replay& r) { OnFirstTapFrame(r, [](Replay::Input& i) { i.event.position.x = 1280 - i.event.position.x; }); },
                  kDiverged},
        Tampering{"ATapOneFrameLater", [](Replay& r) { OnFirstTapFrame(r, [](Replay::Input& i) { ++i.frame; }); }, kDiverged},
        Tampering{"ATapLeftOut",
                  [](Replay& r) {
                      // Frame 0 is left alone, so its inputs stay whatever happens. If the first
                      // tap were there, nothing would be removed and the ASSERT_NE in the test
                      // would report it.
                      const std::uint32_t frame = FirstTap(r)->frame;
                      std::erase_if(r.inputs, [frame](const Replay::Input& i) { return i.frame == frame && i.frame > 0; });
                  },
                  kDiverged},
        Tampering{"OneFrameTimeLonger", [](Replay& r) { r.frameTimes[100] = 0.02f; }, kDiverged},
        Tampering{"OneFrameTimeShorterByABit",
                  [](Replay& r) { r.frameTimes[5] = std::nextafter(r.frameTimes[5], 0.0f); }, kDiverged},
        Tampering{"MoreCoins", [](Replay& r) { r.claim.coins += 1; }, kClaim},
        Tampering{"ALossForAWin", [](Replay& r) { r.claim.result = "lose"; }, kClaim},
        Tampering{"AnotherLevel", [](Replay& r) { r.claim.level = 2; }, kClaim},
        Tampering{"AWaveReached", [](Replay& r) { r.claim.wave = 3; }, kClaim},
        // Without fingerprints the end still has to be the one claimed.
        Tampering{"MoreCoinsAndNoChecks",
                  [](Replay& r) {
                      r.checks.clear();
                      r.claim.coins *= 2;
                  },
                  kClaim},
        Tampering{"AnEditedFingerprint", [](Replay& r) { r.checks[3].fingerprint ^= 1; }, kDiverged},
        Tampering{"AFrameTimeNotANumber", [](Replay& r) { r.frameTimes[7] = std::numeric_limits<float>::quiet_NaN(); },
                  "is not a number"},
        Tampering{"AFrameTimeTooLong", [](Replay& r) { r.frameTimes[7] = 0.5f; }, "out of range"},
        Tampering{"AnInputPastTheEnd",
                  [](Replay& r) {
                      r.inputs.push_back(r.inputs.back());
                      // With N frames the last is N - 1, so N is the first one past the end. The
                      // copy still comes last in order, which leaves its frame as the only thing
                      // wrong.
                      r.inputs.back().frame = std::uint32_t(r.frameTimes.size());
                  },
                  "past the last frame"},
        Tampering{"InputsOutOfOrder", [](Replay& r) { std::swap(r.inputs[0], *FirstTap(r)); }, "earlier frame"},
        Tampering{"AnotherRulesVersion", [](Replay& r) { r.rulesVersion = Replay::kRulesVersion + 1; }, "rules"}),
    testing_support::CaseName<Tampering>);

// The caller's process is left as it was: a program that verifies keeps its own state.
TEST(ReplayVerifierProcess, LeavesTheCallersStateAlone) {
    // Seeding twice with 99 makes the next draw equal to before. Had Record() or Verify() seeded
    // or drawn from this process's generator without putting it back, the draw at the end would
    // almost surely differ.
    engine::Random::Seed(99);
    const int before = engine::Random::Range(0, 1 << 30);
    engine::Random::Seed(99);
    const Replay replay = Record(Recording{});
    EXPECT_TRUE(ReplayVerifier::Verify(replay).accepted);
    EXPECT_EQ(engine::Random::Range(0, 1 << 30), before);
}

} // namespace
