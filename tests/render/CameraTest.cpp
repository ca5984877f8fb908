/*
 * Checks how a camera maps between world units and a 1280 by 720 canvas, and which camera counts
 * as the main one. A test builds its cameras through the fixture, which creates the object, places
 * it, adds the component and flushes the awake queue before the camera is used. The mapping tests
 * compare points in both directions, while the main-camera test walks one world through enabling,
 * destroying, deactivating and clearing.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

namespace {

using engine::Camera;
using engine::Vec2;

class CameraTest : public testing::Test {
protected:
    Camera& MakeCamera(const char* name, Vec2 at, float halfHeight = 10.0f, float rotation = 0.0f) {
        engine::GameObject& o = world_.world().Create(name);
        o.transform().localPosition = at;
        o.transform().localRotation = rotation;
        Camera& c = o.Add<Camera>();
        c.halfHeight = halfHeight;
        world_.world().FlushAwake();
        return c;
    }
    testing_support::TestWorld world_;
};

void ExpectNear(Vec2 got, Vec2 want, float eps = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
}

TEST_F(CameraTest, CentreAndEdgesOfTheView) {
    const Camera& cam = MakeCamera("cam", {3, -2});
    // A half height of 10 shows 20 units over 720 pixels, so the scale is 36 pixels per unit, and
    // the 16:9 canvas gives a half width of about 17.78.
    EXPECT_FLOAT_EQ(cam.HalfWidth(), 10.0f * 16.0f / 9.0f);
    ExpectNear(cam.WorldToCanvas({3, -2}), {640, 360});
    ExpectNear(cam.WorldToCanvas({3, 8}), {640, 0});        // top edge: y up in the world
    ExpectNear(cam.WorldToCanvas({3, -12}), {640, 720});
    ExpectNear(cam.WorldToCanvas({3 + cam.HalfWidth(), -2}), {1280, 360});
    ExpectNear(cam.WorldToCanvas({3 - cam.HalfWidth(), -2}), {0, 360});
    EXPECT_FLOAT_EQ(cam.ViewTransform().Scale(), 36.0f);
}

TEST_F(CameraTest, WorldAndCanvasRoundTrip) {
    struct Case {
        Vec2 at;
        float halfHeight;
        float rotation;
    };
    for (const Case c : {Case{{0, 0}, 10, 0}, Case{{12.5f, -5.15f}, 9.8f, 0}, Case{{-40, 3}, 4, 15},
                         Case{{0, 0}, 25, -90}}) {
        const Camera& cam = MakeCamera("cam", c.at, c.halfHeight, c.rotation);
        for (const Vec2 p : {Vec2{0, 0}, Vec2{1, 2}, Vec2{-7.5f, 3.25f}, Vec2{50, -50}}) {
            ExpectNear(cam.CanvasToWorld(cam.WorldToCanvas(p)), p);
        }
        for (const Vec2 px : {Vec2{0, 0}, Vec2{640, 360}, Vec2{1280, 720}, Vec2{13, 700}}) {
            // The tolerance is wider here because results are pixels up to 1280, and a half height
            // of 4 multiplies any world rounding error by 90.
            ExpectNear(cam.WorldToCanvas(cam.CanvasToWorld(px)), px, 1e-2f);
        }
        world_.world().Destroy(cam.gameObject());
        world_.Step();
    }
}

TEST_F(CameraTest, MainIsTheLatestEnabledLiveCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = MakeCamera("first", {0, 0});
    EXPECT_EQ(Camera::Main(), &first);
    Camera& second = MakeCamera("second", {5, 0});
    EXPECT_EQ(Camera::Main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
    // Enabling again puts the second camera back in front of the first.
    second.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &second);
    world_.world().Destroy(second.gameObject());
    world_.Step();
    EXPECT_EQ(Camera::Main(), &first);
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    first.gameObject().SetActive(true);
    EXPECT_EQ(Camera::Main(), &first);
    world_.world().Clear();
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
