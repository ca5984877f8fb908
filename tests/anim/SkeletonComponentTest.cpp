/*
 * Exercises the two skeleton components inside a test world: how bone positions pass through the
 * owning object, when the animation clock moves, and what survives a change of data. The timing
 * tests attach a Recorder to the component's state, start an animation and step the world, so what
 * they log comes from the world's updates. The data-change test calls Update on the state itself.
 */
#include <gtest/gtest.h>

#include "anim/AnimFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "support/TestWorld.h"

using anim_test::Figure;
using anim_test::Recorder;
using engine::SkeletonAnimation;
using engine::SkeletonGraphic;
using engine::Vec2;
using testing_support::TestWorld;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(SkeletonAnimation, BoneWorldPositionThroughTheObject) {
    TestWorld t;
    auto& object = t.world().Create("fighter");
    auto& figure = object.Add<SkeletonAnimation>();
    EXPECT_FALSE(figure.HasState());
    figure.SetData(Figure());
    EXPECT_TRUE(figure.HasState());
    object.transform().localPosition = {10, -5};
    // The hand sits at (0.5, 3) in skeleton space, so an object at (10, -5) puts it at (10.5, -2).
    ExpectNear(figure.BoneWorldPosition("hand"), {10.5f, -2});
    figure.skeleton.flipX = true;
    // The flip mirrors the figure about its own origin before the object moves it: 10 - 0.5 = 9.5.
    ExpectNear(figure.BoneWorldPosition("hand"), {9.5f, -2});
    object.transform().localScale = {2, 2};
    // Scale applies to the flipped offset and then the position is added: (10 - 2 * 0.5, -5 + 2 *
    // 3) = (9, 1). This call also takes the index in place of the name.
    ExpectNear(figure.BoneWorldPosition(figure.skeleton.FindBoneIndex("hand")), {9, 1});

    engine::LogCapture capture;
    // An unknown bone gives the object's own position and one log line, not an exception.
    ExpectNear(figure.BoneWorldPosition("tail"), {10, -5});
    EXPECT_EQ(capture.CountPrefix("Bone not found: \"tail\""), 1);
}

TEST(SkeletonAnimation, AdvancesWithScaledGameTime) {
    TestWorld t;
    auto& object = t.world().Create("fighter");
    auto& figure = object.Add<SkeletonAnimation>();
    figure.SetData(Figure());
    Recorder recorder(figure.state);
    figure.state.SetAnimation("attack", false);
    t.world().FlushAwake();
    t.StepSeconds(0.4f, 0.1f);
    // The hit lies after 0.4 s of play and within 0.6 s. The second spent at time scale 0 would be
    // more than enough to reach it if it counted.
    EXPECT_TRUE(recorder.log.empty());
    engine::Time::SetTimeScale(0.0f);
    t.StepSeconds(1.0f, 0.1f);
    EXPECT_TRUE(recorder.log.empty()) << "a paused game freezes the animation";
    engine::Time::SetTimeScale(1.0f);
    t.StepSeconds(0.2f, 0.1f);
    EXPECT_EQ(recorder.log, std::vector<std::string>{"event:hit"}) << "raised from the object's update";
}

TEST(SkeletonAnimation, SetDataKeepsLookAndListeners) {
    TestWorld t;
    auto& figure = t.world().Create("fighter").Add<SkeletonAnimation>();
    figure.SetData(Figure());
    Recorder recorder(figure.state);
    figure.skeleton.flipX = true;
    figure.skeleton.SetAlpha(0.5f);
    figure.SetData(Figure());
    EXPECT_TRUE(figure.skeleton.flipX);
    EXPECT_FLOAT_EQ(figure.skeleton.Alpha(), 0.5f);
    // The recorder was attached before the second SetData. Its two entries, the hit and the
    // completion, show that listeners carry over to the new data.
    figure.state.SetAnimation("attack", false);
    figure.state.Update(1.0f);
    EXPECT_EQ(recorder.log.size(), 2u);
}

TEST(SkeletonGraphic, FrozenUntilReleased) {
    TestWorld t;
    auto& banner = t.world().Create("ready").Add<SkeletonGraphic>();
    banner.SetData(Figure());
    banner.freeze = true;
    Recorder recorder(banner.state);
    banner.state.SetAnimation("attack", false);
    t.world().FlushAwake();
    t.StepSeconds(2.0f, 0.1f);
    EXPECT_TRUE(recorder.log.empty());
    // Track time stays at 0 while frozen, so the two seconds are not saved up and the release
    // starts from the beginning.
    EXPECT_FLOAT_EQ(banner.state.Current()->TrackTime(), 0.0f);
    banner.freeze = false;
    t.StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"event:hit", "complete:attack"}));
}

TEST(SkeletonGraphic, CanvasPixelsWithYDown) {
    TestWorld t;
    auto& object = t.world().Create("ready");
    auto& banner = object.Add<SkeletonGraphic>();
    banner.SetData(Figure());
    banner.pixelsPerUnit = 40.0f;
    object.transform().localPosition = {640, 360};
    // At 40 pixels a unit the hand's (0.5, 3) becomes (20, 120). Canvas y grows downwards, so the
    // height is subtracted: (660, 240).
    ExpectNear(banner.BoneWorldPosition("hand"), {640 + 0.5f * 40, 360 - 3 * 40});

    engine::DrawList list;
    banner.Draw(list, engine::Affine{});
    ASSERT_GT(list.Vertices().size(), 0u);
    // Starts above any real coordinate so that the first vertex replaces it. The smallest y is the
    // highest point on the canvas.
    float top = 1e9f;
    for (const auto& v : list.Vertices()) top = std::min(top, v.pos.y);
    EXPECT_LT(top, 360 - 3 * 40) << "the figure stands up from its origin, towards smaller canvas y";
}

} // namespace
