/*
 * Checks the camera as the combat scene wires it up, through the scene's follow component and the
 * engine controller behind it. The camera rests until the fight starts, then tracks the fighter;
 * shakes and the zoom are requested through the follow component. A last case builds a bare camera
 * in a world that has no fighter.
 */
#include "combat/CombatFixture.h"
#include "engine/camera/CameraController.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/combat/CameraFollow.h"
#include "game/combat/CameraTargetManager.h"

using namespace brawler;

namespace {

class CameraTest : public combat_test::CombatFixture {
protected:
    engine::GameObject& rig() { return parts.cameraFollow->gameObject(); }
    engine::CameraController& controller() { return *parts.cameraFollow->cameraController; }
};

TEST_F(CameraTest, CameraKeepsStillUntilTheFightBeginsThenFollowsTheFighter) {
    Build(true, true, 1);
    const engine::Vec2 start = parts.camera->transform().position();
    EXPECT_FLOAT_EQ(start.y, 0.0f); // the street lies in the lower quarter of the view
    EXPECT_FLOAT_EQ(engine::Camera::Main()->halfHeight, 10.0f);
    Seconds(1.0f); // the fighter drops in
    EXPECT_EQ(parts.camera->transform().position(), start);
    ASSERT_TRUE(StepUntil([this] { return game().IsGameStarted; }, 3.0f));
    EXPECT_TRUE(controller().Following());
    EXPECT_EQ(controller().TargetCount(), 1u);
    fighter().transform().SetPosition({6.0f, kStreetY});
    Seconds(1.5f);
    EXPECT_NEAR(parts.camera->transform().position().x, 6.0f, 0.05f);
    EXPECT_NEAR(parts.camera->transform().position().y, 0.0f, 0.05f);
}

TEST_F(CameraTest, ShakesAreLoggedAndMoveTheCameraOnlyWhileFollowing) {
    // Build(false) destroys the game manager, so following begins with the StartFollow call below
    // and not with the game flow.
    Build(false);
    engine::LogCapture log;
    parts.cameraFollow->ShakeDead();
    EXPECT_FALSE(controller().IsShaking());
    parts.cameraFollow->StartFollow();
    parts.cameraFollow->ShakeDead();
    EXPECT_TRUE(controller().IsShaking());
    parts.cameraFollow->ShakeRecovery();
    // The request made before following began is logged as well, although it did not shake the
    // camera.
    EXPECT_EQ(log.Count("Shake"), 3);
    EXPECT_FLOAT_EQ(parts.cameraFollow->deadShakeCam->strength, 0.35f);
    EXPECT_GT(parts.cameraFollow->deadShakeCam->strength, parts.cameraFollow->recoveryShakeCam->strength);
    Seconds(0.5f);
    EXPECT_FALSE(controller().IsShaking());
}

TEST_F(CameraTest, SecondZoomInDoesNothing) {
    Build(false);
    int completed = 0;
    // The handler captures a local counter by reference, so it has to be removed under the same
    // key before the test returns.
    CameraFollow::OnCompleteZoomIn.Add(this, [&completed] { ++completed; });
    parts.cameraFollow->ZoomIn();
    Seconds(1.0f);
    parts.cameraFollow->ZoomIn();
    Seconds(1.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(parts.cameraFollow->isZoomed);
    // The scene's camera (on a child of the rig) came closer.
    EXPECT_LT(parts.camera->Get<engine::Camera>()->halfHeight, 10.0f - 0.2f);
    // Waits well past the first zoom so that a late second completion would still be counted.
    Seconds(3.0f);
    EXPECT_EQ(completed, 1);
    CameraFollow::OnCompleteZoomIn.RemoveAll(this);
}

TEST_F(CameraTest, SceneWithoutAFighterAddsNoFollowTarget) {
    engine::GameObject& camera = world().Create("Camera");
    auto& controller = camera.Add<engine::CameraController>();
    camera.Add<CameraTargetManager>();
    world().FlushAwake();
    Step();
    EXPECT_EQ(controller.TargetCount(), 0u);
}

} // namespace
