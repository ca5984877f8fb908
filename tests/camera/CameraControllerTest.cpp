/*
 * Puts a camera, its CameraController and a ShakePreset on one object, steps the world and checks
 * where the camera stands and how much it shows. The weighted targets give a follow point and a
 * shake adds an offset to it; both need SetFollowing(true), while the zoom calls work without it.
 * Tests set targets and smoothness, switch following on and then run frames. Follow, shake and
 * zoom all run on game time, so a time scale of zero holds them.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/camera/CameraController.h"
#include "engine/camera/ShakePreset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "tween/WorldFixture.h"

namespace {

using engine::CameraController;
using engine::Ease;
using engine::ShakePreset;
using engine::Vec2;

// std::tan takes radians, while the fields of view here are in degrees.
float TanDegrees(float degrees) { return std::tan(degrees * std::numbers::pi_v<float> / 180.0f); }

class CameraRig : public tween_test::WorldFixture {
protected:
    void SetUp() override {
        // The base comes first, as the world used below belongs to it.
        WorldFixture::SetUp();
        cameraObject_ = &world().Create("Main Camera");
        cameraObject_->transform().localPosition = {0, 0};
        camera_ = &cameraObject_->Add<engine::Camera>();
        controller_ = &cameraObject_->Add<CameraController>();
        shake_ = &cameraObject_->Add<ShakePreset>();
        // These bound the shake tests: no offset is longer than 0.5 units, and at 60 frames a
        // second 0.4 s is 24 frames.
        shake_->strength = 0.5f;
        shake_->duration = 0.4f;
        fighter_ = &world().Create("fighter");
        fighter_->transform().localPosition = {6, -5.15f};
        // Wakes the new components now, so that a test can call them before its first frame.
        world().FlushAwake();
    }

    Vec2 CameraAt() const { return cameraObject_->transform().position(); }

    engine::GameObject* cameraObject_ = nullptr;
    engine::Camera* camera_ = nullptr;
    CameraController* controller_ = nullptr;
    ShakePreset* shake_ = nullptr;
    engine::GameObject* fighter_ = nullptr;
};

TEST_F(CameraRig, OffByDefaultAndStill) {
    controller_->AddTarget(engine::Ref<engine::GameObject>(fighter_));
    EXPECT_FALSE(controller_->Following());
    Run(120);
    EXPECT_EQ(CameraAt(), Vec2(0, 0));
}

TEST_F(CameraRig, ShakeDoesNothingWhileFollowingIsOff) {
    // True here doesn't mean that a shake is under way: with following off the call still succeeds
    // and moves nothing.
    EXPECT_TRUE(shake_->Shake());
    bool moved = false;
    // Looks at each of the 40 frames, as a shake that had already died away would leave the last
    // position clean.
    for (int i = 0; i < 40; ++i) {
        Run(1);
        moved = moved || CameraAt() != Vec2(0, 0);
    }
    EXPECT_FALSE(moved);
    EXPECT_FALSE(controller_->IsShaking());
    // A shake asked for while off is dropped, not saved for later.
    controller_->SetFollowing(true);
    Run(1);
    EXPECT_EQ(CameraAt(), Vec2(0, 0));
}

TEST_F(CameraRig, FollowMovesTowardTheTargetWhenOn) {
    // After the target come its horizontal and vertical influence, the transition time and an
    // offset. The offset of 5.15 cancels the fighter's y of -5.15, so the camera heads for (6, 0).
    controller_->AddTarget(engine::Ref<engine::GameObject>(fighter_), 1, 1, 0, {0, 5.15f});
    controller_->SetFollowing(true);
    float lastDistance = (CameraAt() - Vec2(6, 0)).Length();
    for (int i = 0; i < 30; ++i) {
        Run(1);
        const float d = (CameraAt() - Vec2(6, 0)).Length();
        // Strictly nearer each frame: the follow neither stalls nor overshoots on its way.
        EXPECT_LT(d, lastDistance);
        lastDistance = d;
    }
    Run(120);
    EXPECT_NEAR(CameraAt().x, 6.0f, 1e-3f);
    EXPECT_NEAR(CameraAt().y, 0.0f, 1e-3f);
}

TEST_F(CameraRig, SwitchingOffStopsTheFollow) {
    controller_->AddTarget(fighter_->transform());
    controller_->SetFollowing(true);
    Run(5);
    controller_->SetFollowing(false);
    const Vec2 stopped = CameraAt();
    // A jump this far would show at once if following were still at work.
    fighter_->transform().localPosition = {-20, 3};
    Run(60);
    EXPECT_EQ(CameraAt(), stopped);
}

TEST_F(CameraRig, ZeroSmoothnessSnaps) {
    // Without smoothing the camera is on its goal after one frame, so the position can be compared
    // directly.
    controller_->smoothness = 0.0f;
    controller_->AddTarget(fighter_->transform());
    controller_->SetFollowing(true);
    Run(1);
    EXPECT_EQ(CameraAt(), Vec2(6, -5.15f));
}

TEST_F(CameraRig, WeightedCentreOfTwoTargets) {
    controller_->smoothness = 0.0f;
    auto& other = world().Create("boss");
    other.transform().localPosition = {-6, 1};
    world().FlushAwake();
    // The weights 1 and 3 give x = (1 * 6 + 3 * -6) / 4 = -3, nearer the heavier target.
    controller_->AddTarget(fighter_->transform(), 1, 0);
    controller_->AddTarget(other.transform(), 3, 0);
    controller_->SetFollowing(true);
    Run(1);
    EXPECT_NEAR(CameraAt().x, (6.0f - 18.0f) / 4.0f, 1e-4f);
    EXPECT_EQ(CameraAt().y, 0.0f); // no vertical influence: y stays at rest
}

TEST_F(CameraRig, InfluenceRampsInOverTheTransition) {
    controller_->smoothness = 0.0f;
    // Half way through the one-second transition the influence is about 0.5 and x about 3. So a
    // lone target with partial influence pulls only part of the way from rest, instead of being
    // scaled up to full weight.
    controller_->AddTarget(fighter_->transform(), 1, 0, 1.0f);
    controller_->SetFollowing(true);
    RunSeconds(0.5f);
    EXPECT_NEAR(CameraAt().x, 3.0f, 0.15f);
    RunSeconds(0.6f);
    EXPECT_NEAR(CameraAt().x, 6.0f, 1e-4f);
}

TEST_F(CameraRig, DestroyedTargetIsForgotten) {
    controller_->AddTarget(fighter_->transform());
    controller_->SetFollowing(true);
    Run(10);
    world().Destroy(*fighter_);
    // Gives the controller a frame to drop the destroyed target before the resting place is noted.
    // From then on the camera must stay there and not drift back to the origin.
    Run(1);
    const Vec2 at = CameraAt();
    Run(10);
    EXPECT_EQ(controller_->TargetCount(), 0u);
    EXPECT_EQ(CameraAt(), at);
}

TEST_F(CameraRig, ShakeOffsetsOnTopOfTheFollowAndDiesAway) {
    // There is no target, so the follow point stays at the origin and the camera's distance from
    // it is the shake's offset alone.
    controller_->SetFollowing(true);
    shake_->Shake();
    float largest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        Run(1);
        largest = std::max(largest, CameraAt().Length());
        EXPECT_LE(CameraAt().Length(), shake_->strength + 1e-4f);
    }
    // Keeps the upper bound above from being met by a shake that hardly moves.
    EXPECT_GT(largest, 0.1f);
    Run(10);
    EXPECT_FALSE(controller_->IsShaking());
    EXPECT_EQ(CameraAt(), Vec2(0, 0));
}

TEST_F(CameraRig, ShakeIsRepeatableWithTheSameSeed) {
    controller_->SetFollowing(true);
    auto record = [this] {
        std::vector<Vec2> path;
        // The shake draws on the shared generator, so seeding directly before it makes both
        // recordings start from the same state.
        engine::Random::Seed(77);
        shake_->Shake();
        // 24 frames cover the whole 0.4 s at 60 frames a second, so the second recording doesn't
        // begin on what is left of the first shake.
        for (int i = 0; i < 24; ++i) {
            Run(1);
            path.push_back(CameraAt());
        }
        return path;
    };
    const auto first = record();
    const auto second = record();
    EXPECT_EQ(first, second);
}

TEST_F(CameraRig, SwitchingOffMidShakeReturnsToTheFollowPoint) {
    controller_->SetFollowing(true);
    shake_->Shake();
    Run(3);
    // The camera must be off its follow point here, or the return checked below would prove
    // nothing.
    ASSERT_NE(CameraAt(), Vec2(0, 0));
    controller_->SetFollowing(false);
    // No frame runs in between: SetFollowing(false) itself takes the offset away.
    EXPECT_EQ(CameraAt(), Vec2(0, 0));
    Run(30);
    EXPECT_EQ(CameraAt(), Vec2(0, 0));
}

TEST_F(CameraRig, PausedGameFreezesFollowAndShake) {
    controller_->AddTarget(fighter_->transform());
    controller_->SetFollowing(true);
    shake_->Shake();
    // Stops in the middle of both movements, so either one running on would change the position.
    Run(2);
    const Vec2 at = CameraAt();
    engine::Time::SetTimeScale(0.0f);
    Run(60);
    EXPECT_EQ(CameraAt(), at);
}

TEST_F(CameraRig, PresetOnAnotherObjectFindsTheMainCamera) {
    // This object has no controller of its own, so the preset has to reach the one on the main
    // camera.
    auto& holder = world().Create("shakes");
    auto& preset = holder.Add<ShakePreset>();
    world().FlushAwake();
    controller_->SetFollowing(true);
    EXPECT_TRUE(preset.Shake());
    EXPECT_TRUE(controller_->IsShaking());
}

TEST_F(CameraRig, ScreenSizeChangeReachesItsHalfHeight) {
    // The getter gives the full height, 20 for a half height of 10, while UpdateScreenSize takes a
    // half height. The zoom below therefore asks for -0.2 + 20 * 0.5 = 9.8, which reads back as
    // 19.6.
    EXPECT_FLOAT_EQ(controller_->ScreenSizeInWorldUnits(), 20.0f);
    // The combat camera's zoom-in: 0.2 units closer.
    controller_->UpdateScreenSize(-0.2f + controller_->ScreenSizeInWorldUnits() * 0.5f, 2.0f, Ease::InOutSine);
    RunSeconds(1.0f);
    // Half way through the two seconds only the range is checked, which holds the test to a
    // gradual change and not to a point on the curve.
    EXPECT_GT(camera_->halfHeight, 9.8f);
    EXPECT_LT(camera_->halfHeight, 10.0f);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(camera_->halfHeight, 9.8f);
    EXPECT_FLOAT_EQ(controller_->ScreenSizeInWorldUnits(), 19.6f);
}

TEST_F(CameraRig, ARigZoomsTheCameraOnItsChild) {
    engine::GameObject& rig = world().Create("CameraRig");
    auto& controller = rig.Add<CameraController>();
    // The camera hangs on a child while the controller sits on the parent, so the controller must
    // look below its own object.
    engine::GameObject& view = world().Create("View", &rig);
    auto& camera = view.Add<engine::Camera>();
    camera.halfHeight = 10.0f;
    world().FlushAwake();
    EXPECT_FLOAT_EQ(controller.ScreenSizeInWorldUnits(), 20.0f);
    controller.UpdateScreenSize(9.8f, 0.5f, Ease::Linear);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(camera.halfHeight, 9.8f);
}

TEST_F(CameraRig, DollyZoomScalesWithTheTangentOfHalfTheFov) {
    controller_->DollyZoom(30.0f, 2.0f, Ease::Linear);
    RunSeconds(2.1f);
    EXPECT_FLOAT_EQ(controller_->CurrentFov(), 30.0f);
    // The field of view starts at 60 degrees, hence the tangent of 30 below the line. tan 15 / tan
    // 30 is about 0.464, which takes the half height from 10 to about 4.64.
    const float expected = 10.0f * TanDegrees(15.0f) / TanDegrees(30.0f);
    EXPECT_NEAR(camera_->halfHeight, expected, 1e-4f);
}

TEST_F(CameraRig, DollyAndScreenSizeTogetherCombine) {
    controller_->DollyZoom(30.0f, 1.0f, Ease::OutQuad);
    controller_->UpdateScreenSize(9.8f, 1.0f, Ease::OutQuad);
    RunSeconds(1.1f);
    // Both changes run at the same time and must multiply: 9.8 * 0.464 is about 4.55. If each set
    // the half height for itself, one of them would be lost.
    const float factor = TanDegrees(15.0f) / TanDegrees(30.0f);
    EXPECT_NEAR(camera_->halfHeight, 9.8f * factor, 1e-4f);
}

TEST_F(CameraRig, ZoomFreezesWhilePaused) {
    controller_->UpdateScreenSize(5.0f, 1.0f, Ease::Linear);
    RunSeconds(0.5f);
    // Taken in the middle of the zoom from 10 to 5, so there is still a way to go that the pause
    // has to hold back.
    const float half = camera_->halfHeight;
    engine::Time::SetTimeScale(0.0f);
    Run(60);
    EXPECT_EQ(camera_->halfHeight, half);
}

} // namespace
