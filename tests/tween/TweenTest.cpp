/*
 * Checks how tweens move values over time: easing, loops, delays, pausing, targets that go away,
 * and killing. A test starts tweens through Tweens, then advances time either in whole frames with
 * Run or by an exact amount with TweenManager::Step, and looks at the value, the completion count
 * and the manager's counts. Run works at 60 frames a second, so 0.1 s is 6 frames, and tests run a
 * frame or more past the end to absorb rounding. The manager and the time scale are static, so a
 * test's tweens all share them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tween/WorldFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenManager;
using engine::Tweens;
using engine::Vec2;

// Adds nothing to the fixture; it gives the plain tests their suite name.
class TweenRun : public tween_test::WorldFixture {};

// 0.5 s is 30 frames: 15 leave the tween half-way, 31 in all are just past its end. Ten more show
// that the callback does not fire again.
TEST_F(TweenRun, MovesToTheEndAndCompletesOnce) {
    auto& o = Make("fighter");
    o.transform().localPosition = {1, 10};
    int completed = 0;
    Tween t = Tweens::Move(o, {4, -5.15f}, 0.5f).OnComplete([&] { ++completed; });
    Run(15);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completed, 0);
    Run(16);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(o.transform().position(), Vec2(4, -5.15f));
    Run(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

// No ease is set. Half-way, OutQuad gives 1 - (1 - 0.5)^2 = 0.75, where a linear tween would give
// 0.5.
TEST_F(TweenRun, DefaultEaseIsOutQuad) {
    float v = 0.0f;
    Tweens::Float(0.0f, 1.0f, 1.0f, [&](float x) { v = x; });
    TweenManager::Step(0.5f, 0.5f);
    EXPECT_NEAR(v, 0.75f, 1e-5f);
}

// OutBack overshoots its end on the way, so an exact (1, 1) inside the callback means the final
// value was written before the callback ran.
TEST_F(TweenRun, CompletionSeesTheFinalValue) {
    auto& o = Make("dialog");
    o.transform().localScale = {4, 4};
    Vec2 seen{};
    Tweens::Scale(o, 1.0f, 0.3f).SetEase(Ease::OutBack).OnComplete([&] { seen = o.transform().localScale; });
    Run(20);
    EXPECT_EQ(seen, Vec2(1, 1));
}

// loops counts single legs, so a Yoyo there and back is 2: an even count ends at the start value,
// an odd one at the end value.
struct LoopCase {
    int loops;
    LoopType type;
    float expectedEnd; // 0 = the start value, 1 = the end value
};

const char* LoopTypeName(LoopType type) { return type == LoopType::Yoyo ? "Yoyo" : "Restart"; }

// gtest finds this by argument-dependent lookup and prints the case with it instead of its raw
// bytes.
void PrintTo(const LoopCase& c, std::ostream* out) {
    *out << LoopTypeName(c.type) << ", " << c.loops << (c.loops == 1 ? " loop" : " loops");
}

// WorldFixture is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class TweenLoops : public tween_test::WorldFixture, public ::testing::WithParamInterface<LoopCase> {};

// Checks one frame before and one after the nominal end: with 8 loops, 47 frames and then 49
// around 48. The initial -1 lies outside the tween's range, so a setter that never ran would show.
TEST_P(TweenLoops, EndValueAndSingleCompletion) {
    const LoopCase c = GetParam();
    float v = -1.0f;
    int completed = 0;
    Tween t = Tweens::Float(0.0f, 1.0f, 0.1f, [&](float x) { v = x; }).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    // Just short of loops * 0.1 s: still running.
    Run(int(c.loops * 6) - 1);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completed, 0);
    Run(2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(v, c.expectedEnd);
    Run(30);
    EXPECT_EQ(completed, 1);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenLoops,
                         ::testing::Values(LoopCase{1, LoopType::Restart, 1.0f}, LoopCase{2, LoopType::Restart, 1.0f},
                                           LoopCase{1, LoopType::Yoyo, 1.0f}, LoopCase{2, LoopType::Yoyo, 0.0f},
                                           LoopCase{3, LoopType::Yoyo, 1.0f}, LoopCase{8, LoopType::Yoyo, 0.0f}),
                         [](const ::testing::TestParamInfo<LoopCase>& info) {
                             // Becomes part of the test name, which takes no spaces or
                             // punctuation, as in "Yoyo2Loops"; PrintTo's text would not do.
                             return LoopTypeName(info.param.type) + std::to_string(info.param.loops) + "Loops";
                         });

TEST_F(TweenRun, YoyoPulseGoesThereAndBack) {
    // The arrow button's pulse: to 1.1 and back, two legs of 0.1 s.
    auto& button = Make("arrow");
    Tweens::Scale(button, 1.1f, 0.1f).SetLoops(2, LoopType::Yoyo);
    // Exactly one leg: the scale is at its peak. The next step lands inside the way back, and the
    // last brings the total to 0.21 s, past the 0.2 s end, where the start scale must return
    // exactly.
    TweenManager::Step(0.1f, 0.1f);
    EXPECT_NEAR(button.transform().localScale.x, 1.1f, 1e-5f);
    TweenManager::Step(0.05f, 0.05f);
    EXPECT_GT(button.transform().localScale.x, 1.0f);
    EXPECT_LT(button.transform().localScale.x, 1.1f);
    TweenManager::Step(0.06f, 0.06f);
    EXPECT_EQ(button.transform().localScale, Vec2(1, 1));
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenRun, RestartLoopJumpsBackToTheStart) {
    float v = 0.0f;
    Tweens::Float(0.0f, 1.0f, 1.0f, [&](float x) { v = x; }).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
    // One step spans a whole leg and a quarter: the 0.25 s left over must carry into the second
    // leg, which starts from 0 again.
    TweenManager::Step(1.25f, 1.25f);
    EXPECT_NEAR(v, 0.25f, 1e-5f);
}

TEST_F(TweenRun, InfiniteLoopsNeverComplete) {
    int completed = 0;
    Tween t = Tweens::Float(0.0f, 1.0f, 0.3f, [](float) {}).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    // Ten seconds, over 33 legs of 0.3 s. A plain Kill then makes the handle inactive at once and
    // never calls the completion callback.
    Run(600);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completed, 0);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    Run(1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenRun, RelativeMoveIsAnOffsetFromWhereItStarts) {
    // The coin label rises by 20 from wherever it is when the tween starts.
    auto& label = Make("coinEffectText");
    label.transform().localPosition = {2, 3};
    // The start is read when the delay ends, not when the tween is made: -7 + 20 = 13, where the
    // earlier position would give 23. The delay lasts 12 frames, so the move after 6 falls inside
    // it.
    Tweens::MoveY(label, 20.0f, 0.4f).SetRelative().SetDelay(0.2f);
    Run(6);
    label.transform().localPosition = {2, -7}; // moved during the delay
    Run(40);
    EXPECT_EQ(label.transform().position(), Vec2(2, 13));
}

TEST_F(TweenRun, RelativeRotationOfManyTurnsDoesNotWrap) {
    auto& wheel = Make("wheel");
    wheel.transform().localRotation = 0.0f;
    // 2880 - 135 = 2745 degrees. Wrapped into one turn it would end at 225 and drop on the way,
    // which the frame-by-frame comparison would catch. The 4 s take 240 of the 250 frames.
    Tween t = Tweens::Rotate(wheel, 8 * 360.0f - 135.0f, 4.0f).SetRelative();
    float last = 0.0f;
    bool monotonic = true;
    for (int i = 0; i < 250; ++i) {
        Run(1);
        monotonic = monotonic && wheel.transform().localRotation >= last;
        last = wheel.transform().localRotation;
    }
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(wheel.transform().localRotation, 2745.0f);
}

// X ends after 12 frames and Y after 24, so X must keep its 5 while the other tween still writes
// the same position.
TEST_F(TweenRun, MoveXAndMoveYRunSideBySide) {
    auto& o = Make("o");
    Tweens::MoveX(o, 5.0f, 0.2f);
    Tweens::MoveY(o, -5.0f, 0.4f);
    Run(30);
    EXPECT_EQ(o.transform().position(), Vec2(5, -5));
}

// Move aims at a world position: with the parent at x = 10, world x = 0 means a local x of -10.
// LocalMoveY changes the parent's y alone, so that x stays valid.
TEST_F(TweenRun, WorldMoveOfAChildUsesWorldCoordinates) {
    auto& parent = Make("parent");
    parent.transform().localPosition = {10, 0};
    auto& child = world().Create("child", &parent);
    world().FlushAwake();
    Tweens::Move(child, {0, 0}, 0.1f);
    Tweens::LocalMoveY(parent, 4.0f, 0.1f);
    Run(10);
    EXPECT_EQ(parent.transform().localPosition, Vec2(10, 4));
    // The child's world target was reached while its parent moved under it.
    EXPECT_NEAR(child.transform().localPosition.x, -10.0f, 1e-4f);
}

// 12 frames before the pause and 19 after it make 31, just past the 30 of the tween; the 300
// paused ones must count for nothing.
TEST_F(TweenRun, TimeScaleZeroFreezesAndResumes) {
    auto& fighter = Make("fighter");
    fighter.transform().localPosition = {0, 10};
    int completed = 0;
    Tweens::MoveY(fighter, -5.15f, 0.5f).SetEase(Ease::InBounce).OnComplete([&] { ++completed; });
    Run(12);
    const float frozenAt = fighter.transform().position().y;
    engine::Time::SetTimeScale(0.0f);
    Run(300);
    EXPECT_EQ(fighter.transform().position().y, frozenAt);
    EXPECT_EQ(completed, 0);
    engine::Time::SetTimeScale(1.0f);
    Run(19);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(fighter.transform().position().y, -5.15f);
}

// SetUnscaled makes the tween ignore the time scale: its 18 frames pass within 20 although scaled
// time stands still.
TEST_F(TweenRun, UnscaledTweensRunWhilePaused) {
    float alpha = 0.0f;
    Tweens::Fade([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.3f).SetUnscaled();
    engine::Time::SetTimeScale(0.0f);
    Run(20);
    EXPECT_EQ(alpha, 1.0f);
}

// At time scale 0 the frame brings no scaled time, yet a tween without duration must still write
// its end value and complete.
TEST_F(TweenRun, ZeroDurationCompletesOnTheNextFrameEvenWhenPaused) {
    float v = 0.0f;
    int completed = 0;
    Tweens::Float(0.0f, 0.5859375f, 0.0f, [&](float x) { v = x; }).OnComplete([&] { ++completed; });
    engine::Time::SetTimeScale(0.0f);
    Run(1);
    EXPECT_EQ(v, 0.5859375f);
    EXPECT_EQ(completed, 1);
}

// From 0.5 to 1, an OutBack overshoot of 10 % would write 1.05. Recording the highest value passed
// to the setter shows that Fade limits each write, not just the last.
TEST_F(TweenRun, FadeStaysWithinZeroAndOne) {
    float alpha = 0.5f;
    float highest = 0.0f;
    Tweens::Fade([&] { return alpha; }, [&](float a) { alpha = a; highest = std::max(highest, a); }, 1.0f, 0.5f)
        .SetEase(Ease::OutBack);
    Run(40);
    EXPECT_EQ(highest, 1.0f);
    EXPECT_EQ(alpha, 1.0f);
}

// 2.9 s is still inside the delay, so the value must stay at 7; 3.6 s is past the end at 3.5 s.
TEST_F(TweenRun, DelayHoldsTheStartValue) {
    float v = 7.0f;
    Tweens::Value([&] { return v; }, [&](float x) { v = x; }, 0.0f, 0.5f).SetDelay(3.0f);
    RunSeconds(2.9f);
    EXPECT_EQ(v, 7.0f);
    RunSeconds(0.7f);
    EXPECT_EQ(v, 0.0f);
}

// The 0.08 s tween would end within the 30 frames, so a completion count of 0 shows that losing
// the target is not treated as finishing.
TEST_F(TweenRun, DestroyedTargetKillsTheTweenSilently) {
    auto& enemy = Make("enemy");
    int completed = 0;
    Tween t = Tweens::MoveX(enemy, 4.0f, 0.08f).SetRelative().OnComplete([&] { ++completed; });
    Run(1);
    world().Destroy(enemy);
    Run(30);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

// A component that only exists to be a tween target.
class Holder : public engine::Component {};

// The getter and setter touch only a local variable, so SetTarget alone ties the tween to the
// component. Of its 60 frames about 49 remain at the destruction; 100 more would bring alpha to 0
// if it lived on.
TEST_F(TweenRun, ValueTweenDiesWithItsComponentTarget) {
    auto& o = Make("skeleton");
    auto& holder = o.Add<Holder>();
    world().FlushAwake();
    float alpha = 1.0f;
    int completed = 0;
    Tween t = Tweens::Fade([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 1.0f)
                  .SetTarget(engine::Ref<Holder>(holder))
                  .OnComplete([&] { ++completed; });
    Run(10);
    world().Destroy(holder);
    Run(1); // destruction takes effect at the end of the frame
    const float before = alpha;
    Run(100);
    EXPECT_EQ(alpha, before);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(t.IsActive());
}

// An empty Ref counts as a target already gone: the tween dies in SetTarget itself, without a
// step.
TEST_F(TweenRun, SettingAnAbsentTargetKillsTheTween) {
    Tween t = Tweens::Float(0.0f, 1.0f, 1.0f, [](float) {}).SetTarget(engine::Ref<engine::GameObject>());
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenRun, CallbackMayStartTheNextTween) {
    std::vector<float> values;
    float v = 0.0f;
    Tweens::Float(0.0f, 1.0f, 0.1f, [&](float x) { v = x; }).OnComplete([&] {
        Tweens::Float(1.0f, 2.0f, 0.1f, [&](float x) { v = x; values.push_back(x); });
    });
    // 0.2 s would cover both tweens of 0.1 s, so a value of exactly 1 shows that the time left
    // over is not handed to the tween started in the callback.
    TweenManager::Step(0.2f, 0.2f);
    EXPECT_EQ(v, 1.0f);
    EXPECT_TRUE(values.empty()); // the new tween waits for the next frame
    EXPECT_EQ(TweenManager::ActiveCount(), 1u);
    TweenManager::Step(0.2f, 0.2f);
    EXPECT_EQ(v, 2.0f);
}

// A loop that runs for ever is no change under way; a finite one is until it ends,
// including one still waiting out its delay or added while the manager steps.
TEST_F(TweenRun, EndingCountLeavesOutLoopsThatRunForEver) {
    // The endless pulse stays active throughout, so the two counts differ by one from here on.
    auto& button = Make("button");
    Tweens::Scale(button, 1.05f, 0.8f).SetLoops(-1, LoopType::Yoyo);
    EXPECT_EQ(TweenManager::EndingCount(), 0u);
    EXPECT_EQ(TweenManager::ActiveCount(), 1u);
    Tweens::Float(0.0f, 1.0f, 0.1f, [](float) {}).SetLoops(2, LoopType::Yoyo).SetDelay(0.5f).OnComplete([] {
        Tweens::Float(0.0f, 1.0f, 0.1f, [](float) {});
    });
    EXPECT_EQ(TweenManager::EndingCount(), 1u);
    TweenManager::Step(0.75f, 0.75f); // past the delay and both legs: the next one is added
    EXPECT_EQ(TweenManager::EndingCount(), 1u);
    // The tween added by the callback ends here, leaving the pulse alone: nothing ending, one
    // active.
    TweenManager::Step(0.2f, 0.2f);
    EXPECT_EQ(TweenManager::EndingCount(), 0u);
    EXPECT_EQ(TweenManager::ActiveCount(), 1u);
}

// No step runs before the Kill, so even a tween that has not moved yet jumps to its end and
// reports completion. A second Kill finds it finished and must not report again.
TEST_F(TweenRun, KillWithCompleteJumpsToTheEnd) {
    auto& panel = Make("panel");
    int completed = 0;
    Tween t = Tweens::LocalMove(panel, {300, 0}, 0.25f).OnComplete([&] { ++completed; });
    t.Kill(true);
    EXPECT_EQ(panel.transform().localPosition, Vec2(300, 0));
    EXPECT_EQ(completed, 1);
    t.Kill(true);
    EXPECT_EQ(completed, 1);
}

// Kill by object returns how many tweens it stopped, here the move and the scale of one object,
// and the count falls without a further step.
TEST_F(TweenRun, KillByTargetStopsOnlyThatObjectsTweens) {
    auto& a = Make("a");
    auto& b = Make("b");
    Tweens::LocalMoveX(a, 1.0f, 1.0f);
    Tweens::Scale(a, 2.0f, 1.0f);
    Tween other = Tweens::LocalMoveX(b, 1.0f, 1.0f);
    EXPECT_EQ(TweenManager::Kill(a), 2);
    EXPECT_EQ(TweenManager::ActiveCount(), 1u);
    EXPECT_TRUE(other.IsActive());
}

// The callback empties the manager while it is stepping. Whether the second tween is still updated
// in that step is left open: its count is read afterwards and must then stay the same.
TEST_F(TweenRun, ClearFromACallbackIsSafe) {
    int later = 0;
    Tweens::Float(0.0f, 1.0f, 0.1f, [](float) {}).OnComplete([] { TweenManager::Clear(); });
    Tweens::Float(0.0f, 1.0f, 0.5f, [&](float) { ++later; });
    TweenManager::Step(0.2f, 0.2f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    const int seen = later;
    TweenManager::Step(0.2f, 0.2f);
    EXPECT_EQ(later, seen);
}

// A default handle refers to no tween, yet the whole chain of calls must work on it, including a
// completing Kill.
TEST_F(TweenRun, DefaultHandleIgnoresEverything) {
    Tween t;
    t.SetEase(Ease::Linear).SetLoops(3).SetDelay(1).OnComplete([] {}).Kill(true);
    EXPECT_FALSE(t.IsActive());
}

} // namespace
