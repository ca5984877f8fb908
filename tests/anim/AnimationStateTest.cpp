/*
 * Checks how an AnimationState moves through time: which events and completions it raises, in what
 * order, and which entry is current afterwards. The tests set or queue animations of the shared
 * figure, advance by chosen steps, and compare the log or the entry's time. Two tables cover
 * events and loop completions; single tests cover time scales, the queue, unknown names and
 * listeners that change the state during an update. The figure's animations last 1 s, except
 * "short" with 0.5 s, and the expected numbers follow from that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/AnimFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "support/TestNames.h"

using anim_test::Figure;
using anim_test::Recorder;
using engine::AnimationState;
using Log = std::vector<std::string>;

namespace {

struct EventCase {
    const char* what;
    const char* animation;
    bool loop;
    std::vector<float> steps;
    Log expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EventCase; without it a failure would print the struct's raw bytes.
void PrintTo(const EventCase& c, std::ostream* out) { *out << c.what << " (" << c.animation << ")"; }

class EventTiming : public ::testing::TestWithParam<EventCase> {};

TEST_P(EventTiming, FiresOncePerPassInOrder) {
    const EventCase& c = GetParam();
    AnimationState state(Figure());
    Recorder recorder(state);
    // Stops here on a null entry, as the cases that expect an empty log would otherwise pass with
    // a misspelled name.
    ASSERT_NE(state.SetAnimation(c.animation, c.loop), nullptr);
    for (const float dt : c.steps) state.Update(dt);
    EXPECT_EQ(recorder.log, c.expected) << c.what;
}

// In the wrap case 0.85 passes "early" at 0.1 but not "late" at 0.9; 0.35 more reaches 1.2, which
// raises "late", the completion, and "early" of the next loop. A step of 2.5 makes two full loops
// and half a third. An event at the very end comes before the completion, and one at time 0 waits
// for the first step that moves time.
INSTANTIATE_TEST_SUITE_P(
    AnimationState, EventTiming,
    ::testing::Values(
        EventCase{"small steps pass it once", "attack", false, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f},
                  {"event:hit", "complete:attack"}},
        EventCase{"not yet reached", "attack", false, {0.25f, 0.2f}, {}},
        EventCase{"one frame jumps over it", "attack", false, {0.9f}, {"event:hit"}},
        EventCase{"a jump past the end", "attack", false, {5.0f}, {"event:hit", "complete:attack"}},
        EventCase{"several jumped over, in time order", "multi", false, {0.7f}, {"event:a", "event:b", "event:c"}},
        EventCase{"across a loop wrap", "wrap", true, {0.85f, 0.35f},
                  {"event:early", "event:late", "complete:wrap", "event:early"}},
        EventCase{"several loops in one frame", "wrap", true, {2.5f},
                  {"event:early", "event:late", "complete:wrap", "event:early", "event:late", "complete:wrap",
                   "event:early"}},
        EventCase{"events at the start and the end", "ends", false, {0.5f, 0.5f, 0.5f},
                  {"event:begin", "event:end", "complete:ends"}},
        EventCase{"the start event again each loop", "ends", true, {0.5f, 0.5f, 0.5f},
                  {"event:begin", "event:end", "complete:ends", "event:begin"}},
        EventCase{"a zero step fires nothing", "ends", false, {0.0f, 0.0f}, {}}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return testing_support::NamePart(info.param.what); });

// dt times frames is the time played; expected is the number of whole loops in it.
struct CompletionCase {
    const char* what;
    float dt;
    int frames;
    int expected;
};

void PrintTo(const CompletionCase& c, std::ostream* out) { *out << c.what; }

class LoopCompletion : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(LoopCompletion, OncePerLoop) {
    const CompletionCase& c = GetParam();
    AnimationState state(Figure());
    Recorder recorder(state);
    state.SetAnimation("lin", true);
    for (int i = 0; i < c.frames; ++i) state.Update(c.dt);
    // Parentheses pick the constructor that repeats one string, so 3 expects three equal lines and
    // 0 an empty log.
    EXPECT_EQ(recorder.log, Log(std::size_t(c.expected), "complete:lin")) << c.what;
    EXPECT_EQ(state.Current()->CompletedLoops(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(AnimationState, LoopCompletion,
                         ::testing::Values(CompletionCase{"quarter steps over 3 s", 0.25f, 12, 3},
                                           CompletionCase{"60 fps over 2.5 s", 1.0f / 60.0f, 150, 2},
                                           CompletionCase{"one 3.5 s step", 3.5f, 1, 3},
                                           CompletionCase{"just short of a loop", 0.3f, 3, 0}),
                         [](const ::testing::TestParamInfo<CompletionCase>& info) {
                             return testing_support::NamePart(info.param.what);
                         });

TEST(AnimationState, NonLoopingCompletesOnce) {
    AnimationState state(Figure());
    Recorder recorder(state);
    state.SetAnimation("lin", false);
    // Plays 2.5 s of a 1 s animation: the fourth step completes it and the other six must add
    // nothing.
    for (int i = 0; i < 10; ++i) state.Update(0.25f);
    EXPECT_EQ(recorder.log, Log{"complete:lin"});
    EXPECT_TRUE(state.Current()->IsComplete());
    EXPECT_FLOAT_EQ(state.Current()->AnimationTime(), 1.0f);
}

TEST(AnimationState, TimeScaleZeroHoldsEverything) {
    AnimationState state(Figure());
    Recorder recorder(state);
    // "ends" has an event at time 0, so even the start must be held back.
    state.SetAnimation("ends", true);
    state.timeScale = 0.0f;
    for (int i = 0; i < 5; ++i) state.Update(1.0f);
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_FLOAT_EQ(state.Current()->TrackTime(), 0.0f);

    state.timeScale = 1.0f;
    // Now the state runs and the entry stands still: one factor of 0 is enough to hold the time.
    state.Current()->timeScale = 0.0f;
    state.Update(1.0f);
    EXPECT_TRUE(recorder.log.empty()) << "an entry at time scale 0 holds too";
    EXPECT_FLOAT_EQ(state.Current()->TrackTime(), 0.0f);
}

TEST(AnimationState, TimeScalesMultiply) {
    struct Case {
        float state, entry, dt, animationTime;
        Log expected;
    };
    // Time advanced is dt x state x entry: 0.25 x 1 x 2 = 0.5 lands exactly on the hit, which
    // counts as reached. 1 x 0.5 x 0.5 = 0.25 stays short of it, and 0.5 x 0.5 x 4 = 1 reaches the
    // end as well.
    const Case cases[] = {
        {1.0f, 2.0f, 0.25f, 0.5f, {"event:hit"}},
        {2.0f, 1.0f, 0.25f, 0.5f, {"event:hit"}},
        {0.5f, 0.5f, 1.0f, 0.25f, {}},
        {0.5f, 4.0f, 0.5f, 1.0f, {"event:hit", "complete:attack"}},
    };
    for (const Case& c : cases) {
        AnimationState state(Figure());
        Recorder recorder(state);
        state.timeScale = c.state;
        // The scale belongs to the entry, so it is set through the returned pointer before the
        // first update.
        state.SetAnimation("attack", false)->timeScale = c.entry;
        state.Update(c.dt);
        EXPECT_FLOAT_EQ(state.Current()->AnimationTime(), c.animationTime) << c.state << " x " << c.entry;
        EXPECT_EQ(recorder.log, c.expected) << c.state << " x " << c.entry;
    }
}

TEST(AnimationState, QueuedLoopStartsWhenNonLoopingCompletes) {
    AnimationState state(Figure());
    Recorder recorder(state);
    state.SetAnimation("attack", false);
    state.AddAnimation("lin", true);
    EXPECT_EQ(state.QueuedCount(), 1u);
    state.Update(0.75f);
    EXPECT_EQ(state.Current()->Name(), "attack");
    // Brings the total to 1.25: "attack" ends at 1 and the remaining 0.25 goes to "lin", which has
    // no events to add to the log.
    state.Update(0.5f);
    EXPECT_EQ(recorder.log, (Log{"event:hit", "complete:attack"}));
    ASSERT_EQ(state.Current()->Name(), "lin");
    EXPECT_TRUE(state.Current()->Loop());
    EXPECT_NEAR(state.Current()->TrackTime(), 0.25f, 1e-6f) << "the left-over time carries into the new entry";
    EXPECT_EQ(state.QueuedCount(), 0u);
}

TEST(AnimationState, QueuedEntryFollowsALoopAtTheEndOfItsCurrentLoop) {
    AnimationState state(Figure());
    Recorder recorder(state);
    state.SetAnimation("lin", true);
    state.Update(1.3f); // one loop done, 0.3 into the second
    // Drops the first loop's completion, so the log checked below shows just what the queued entry
    // waited for.
    recorder.log.clear();
    state.AddAnimation("attack", false);
    // At 1.8 the second loop is still running, so "lin" stays current; the next step reaches 2.3,
    // hands over at 2.0 and leaves 0.3 for "attack", short of its hit at 0.5.
    state.Update(0.5f);
    EXPECT_EQ(state.Current()->Name(), "lin");
    state.Update(0.5f);
    EXPECT_EQ(recorder.log, Log{"complete:lin"});
    ASSERT_EQ(state.Current()->Name(), "attack");
    EXPECT_NEAR(state.Current()->TrackTime(), 0.3f, 1e-6f);
}

TEST(AnimationState, HandOverCarriesTimeThroughEntryTimeScales) {
    AnimationState state(Figure());
    Recorder recorder(state);
    state.SetAnimation("attack", false);
    state.AddAnimation("ends", false)->timeScale = 2.0f;
    // The 0.25 left after "attack" is doubled by the new entry's own scale to 0.5, which passes
    // "begin" at 0 but not "end" at 1.
    state.Update(1.25f);
    ASSERT_EQ(state.Current()->Name(), "ends");
    EXPECT_NEAR(state.Current()->TrackTime(), 0.5f, 1e-6f);
    EXPECT_EQ(recorder.log, (Log{"event:hit", "complete:attack", "event:begin"}))
        << "completion and the new entry's start in the same update";
}

TEST(AnimationState, DelayWaitsAfterTheHandOverPoint) {
    AnimationState state(Figure());
    state.SetAnimation("attack", false);
    state.AddAnimation("lin", true, 0.5f);
    // The hand-over is due at 1 + 0.5 = 1.5, so 1.2 is too early; the next step reaches 1.7 and
    // leaves 0.2 for "lin".
    state.Update(1.2f);
    EXPECT_EQ(state.Current()->Name(), "attack") << "a finished entry holds through the delay";
    state.Update(0.5f);
    ASSERT_EQ(state.Current()->Name(), "lin");
    EXPECT_NEAR(state.Current()->TrackTime(), 0.2f, 1e-6f);
}

TEST(AnimationState, AddWithNothingPlayingStartsAtOnce) {
    AnimationState state(Figure());
    const engine::TrackEntry* entry = state.AddAnimation("lin", true);
    // Current without an update in between, and not counted as queued.
    EXPECT_EQ(state.Current(), entry);
    EXPECT_EQ(state.QueuedCount(), 0u);

    AnimationState delayed(Figure());
    Recorder recorder(delayed);
    delayed.AddAnimation("ends", false, 0.5f);
    // With a delay the entry is current too, but it stands at 0 until 0.5 s have passed; the
    // second step reaches 0.75 and plays 0.25 of it.
    delayed.Update(0.25f);
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_FLOAT_EQ(delayed.Current()->AnimationTime(), 0.0f);
    delayed.Update(0.5f);
    EXPECT_EQ(recorder.log, Log{"event:begin"});
    EXPECT_NEAR(delayed.Current()->AnimationTime(), 0.25f, 1e-6f);
}

TEST(AnimationState, AddAfterAFinishedEntryStartsNextUpdate) {
    AnimationState state(Figure());
    state.SetAnimation("attack", false);
    // Runs 2 s beyond the end with nothing queued. That surplus is not saved up: "lin" below
    // starts with the 0.1 of its own update, not with 2.1.
    state.Update(3.0f);
    state.AddAnimation("lin", true);
    state.Update(0.1f);
    ASSERT_EQ(state.Current()->Name(), "lin");
    EXPECT_NEAR(state.Current()->TrackTime(), 0.1f, 1e-6f);
}

TEST(AnimationState, QueueRunsInOrder) {
    AnimationState state(Figure());
    Recorder recorder(state);
    state.SetAnimation("short", false);
    state.AddAnimation("attack", false);
    state.AddAnimation("lin", true);
    // One update crosses two hand-overs: 0.5 s for "short", 1 s for "attack", and 0.5 s left for
    // "lin".
    state.Update(2.0f);
    EXPECT_EQ(recorder.log, (Log{"complete:short", "event:hit", "complete:attack"}));
    ASSERT_EQ(state.Current()->Name(), "lin");
    EXPECT_NEAR(state.Current()->TrackTime(), 0.5f, 1e-6f);
}

TEST(AnimationState, SetReplacesAndClearsTheQueue) {
    AnimationState state(Figure());
    state.SetAnimation("attack", false);
    state.AddAnimation("lin", true);
    // Takes effect at once, without an update, and drops the queued "lin" as well.
    state.SetAnimation("wrap", true);
    EXPECT_EQ(state.QueuedCount(), 0u);
    EXPECT_EQ(state.Current()->Name(), "wrap");
    state.ClearTrack();
    EXPECT_EQ(state.Current(), nullptr);
    state.Update(1.0f); // nothing to do, nothing breaks
}

TEST(AnimationState, UnknownNameLogsAndReturnsNull) {
    AnimationState state(Figure());
    state.SetAnimation("lin", true);
    engine::LogCapture capture;
    EXPECT_EQ(state.SetAnimation("nope", false), nullptr);
    EXPECT_EQ(state.AddAnimation("nope2", true), nullptr);
    // Checks the full message, with the skeleton's name, for SetAnimation; the prefix below is
    // enough to show that AddAnimation logs the name it was given.
    EXPECT_EQ(capture.Count("Animation not found: \"nope\" in skeleton Figure"), 1);
    EXPECT_EQ(capture.CountPrefix("Animation not found: \"nope2\""), 1);
    EXPECT_EQ(state.Current()->Name(), "lin") << "the current entry is kept";

    // A state built without skeleton data knows no animation, so even a name that exists in the
    // figure gives null.
    AnimationState empty;
    EXPECT_EQ(empty.SetAnimation("lin", true), nullptr);
}

TEST(AnimationState, ListenerMayReplaceTheAnimationMidUpdate) {
    AnimationState state(Figure());
    Log seen;
    state.OnComplete.Add(&seen, [&](const std::string& name) {
        seen.push_back("complete:" + name);
        // Runs inside Update, so the state must cope with its current entry being replaced while
        // it is still raising events.
        if (name == "attack") state.SetAnimation("wrap", true);
    });
    state.OnEvent.Add(&seen, [&](const std::string& name) { seen.push_back("event:" + name); });
    state.SetAnimation("attack", false);
    state.AddAnimation("multi", false);
    // After "attack" 0.5 s is left. Had the queue survived, "multi" would raise "a" at 0.2 and "b"
    // at 0.4; had the time gone to "wrap", "early" at 0.1 would appear.
    state.Update(1.5f);
    EXPECT_EQ(seen, (Log{"event:hit", "complete:attack"})) << "nothing of the replaced queue runs";
    ASSERT_EQ(state.Current()->Name(), "wrap");
    EXPECT_FLOAT_EQ(state.Current()->TrackTime(), 0.0f) << "the new entry starts with the next update";
    state.Update(0.2f);
    EXPECT_EQ(seen.back(), "event:early");
}

TEST(AnimationState, ListenerMayClearTheTrackOnAnEvent) {
    AnimationState state(Figure());
    int events = 0;
    state.OnEvent.Add(&events, [&](const std::string&) {
        ++events;
        // The step of 1 s covers three events and the completion; clearing the track at the first
        // must drop the other two, which would otherwise raise the count to 3.
        state.ClearTrack();
    });
    state.SetAnimation("multi", false);
    state.Update(1.0f);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(state.Current(), nullptr);
}

} // namespace
