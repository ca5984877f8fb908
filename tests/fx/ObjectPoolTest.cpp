/*
 * Checks that the object pool hands out an idle object before it builds a new one, with idle
 * objects counted per template path. The fixture registers a template whose builder counts its
 * calls, so a test can tell a reuse from a fresh build by that count as well as by the pointer.
 * The tests take objects from Spawn to Recycle and back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/fx/ObjectPool.h"
#include "tween/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::ObjectPool;
using engine::Vec2;

class Pool : public tween_test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Registered again for each test, because the lambda counts into this fixture's own
        // built_.
        engine::Templates::Register(kPath, [this](engine::World& w, GameObject* parent) -> GameObject& {
            ++built_;
            return w.Create("BloodSplash", parent);
        });
    }
    static constexpr const char* kPath = "Effects/BloodSplash";
    int built_ = 0;
};

TEST_F(Pool, SpawnBuildsWhenNothingIsIdle) {
    GameObject* a = ObjectPool::Spawn(kPath, {1, 2});
    GameObject* b = ObjectPool::Spawn(kPath, {3, 4});
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(built_, 2);
    EXPECT_EQ(a->transform().position(), Vec2(1, 2));
    EXPECT_TRUE(ObjectPool::Owns(*a));
}

TEST_F(Pool, RecycledObjectIsReused) {
    GameObject* a = ObjectPool::Spawn(kPath, {1, 2});
    ObjectPool::Recycle(*a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(ObjectPool::IdleCount(kPath), 1u);
    GameObject* again = ObjectPool::Spawn(kPath, {-7, 0.5f});
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().position(), Vec2(-7, 0.5f));
    EXPECT_EQ(built_, 1);
    EXPECT_EQ(ObjectPool::IdleCount(kPath), 0u);
}

TEST_F(Pool, RecyclingTwiceKeepsOneIdleEntry) {
    GameObject* a = ObjectPool::Spawn(kPath, {});
    ObjectPool::Recycle(*a);
    // The object is idle already. A second entry for it would let two later spawns hand out the
    // same object.
    ObjectPool::Recycle(*a);
    EXPECT_EQ(ObjectPool::IdleCount(kPath), 1u);
}

TEST_F(Pool, DestroyedPooledObjectsAreSkipped) {
    GameObject* a = ObjectPool::Spawn(kPath, {});
    ObjectPool::Recycle(*a);
    world().DestroyNonPersistent(); // the scene goes
    EXPECT_EQ(ObjectPool::IdleCount(kPath), 0u);
    GameObject* fresh = ObjectPool::Spawn(kPath, {});
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsAlive());
    // One build for the destroyed object and one for its replacement.
    EXPECT_EQ(built_, 2);
}

TEST_F(Pool, ObjectNotFromThePoolIsDestroyed) {
    engine::LogCapture log;
    GameObject& stray = Make("stray");
    // The Ref can still be asked after the object is gone, when the plain reference no longer may
    // be used.
    engine::Ref<GameObject> ref(stray);
    ObjectPool::Recycle(stray);
    Run(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(log.CountPrefix("ObjectPool: stray"), 1);
}

TEST_F(Pool, UnknownTemplateGivesNull) {
    engine::LogCapture log;
    EXPECT_EQ(ObjectPool::Spawn("Effects/Nothing", {}), nullptr);
    EXPECT_GE(log.Lines().size(), 1u);
}

} // namespace
