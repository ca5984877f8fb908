/*
 * Checks small stage effects by stepping frames: a shadow that appears late and follows a bone, a
 * particle effect that leaves follow-up objects and goes back to the object pool, and components
 * that look up their parts on waking. The shadow tests set their fields before the world wakes,
 * since the first placement happens then. The particle tests register their own templates and
 * spawn them by name through the pool, for the first use as well as for reuse.
 */
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "game/presentation/BloodController.h"
#include "game/presentation/DesTroyParticle.h"
#include "game/presentation/GroundController.h"
#include "game/presentation/ShadowContrller.h"
#include "presentation/DressingFixture.h"

namespace dressing_test {
namespace {

constexpr float kStreetY = -5.15f;

class DressingShadow : public DressingFixture {
protected:
    brawler::ShadowContrller& Build(const std::string& bone) {
        shadow_ = &world().Create("Shadow");
        // Shadow and figure start at different x and y, so the tests can tell that x is taken over
        // and y is kept.
        shadow_->transform().localPosition = {-4.0f, kStreetY};
        engine::GameObject& figure = world().Create("Figure");
        figure.transform().localPosition = {3.0f, 6.0f};
        figure.Add<engine::SkeletonAnimation>("Skeletons/Fighter");
        auto& controller = figure.Add<brawler::ShadowContrller>();
        controller.shadowBone = bone;
        controller.shadowGo = shadow_;
        world().FlushAwake();
        return controller;
    }
    engine::GameObject* shadow_ = nullptr; // owned by the world
};

TEST_F(DressingShadow, HiddenForTheFirstMomentThenFollowsTheBone) {
    brawler::ShadowContrller& controller = Build("body");
    // At creation it moves under the figure and hides, keeping its height.
    EXPECT_FALSE(shadow_->activeSelf());
    EXPECT_FLOAT_EQ(shadow_->transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(shadow_->transform().position().y, kStreetY);
    Frames(20); // 0.33 s
    EXPECT_FALSE(shadow_->activeSelf());
    Frames(2);  // past 0.35 s
    EXPECT_TRUE(shadow_->activeSelf());
    // Twenty-two frames of 1/60 s make about 0.367 s, just over the delay.
    EXPECT_GT(controller.shadowCount, controller.shadowAppearTime);

    controller.gameObject().transform().localPosition = {7.5f, 2.0f};
    Frames(2);
    const auto* figure = controller.gameObject().Get<engine::SkeletonAnimation>();
    // The bone's position is the measure, as it may stand off the figure's own x. The figure also
    // dropped from 6 to 2, which must not move the shadow's y.
    EXPECT_NEAR(shadow_->transform().position().x, figure->BoneWorldPosition("body").x, 1e-4f);
    EXPECT_FLOAT_EQ(shadow_->transform().position().y, kStreetY);
}

TEST_F(DressingShadow, WithoutTheBoneTheShadowStaysPut) {
    brawler::ShadowContrller& controller = Build("no_such_bone");
    controller.gameObject().transform().localPosition = {9.0f, 2.0f};
    // Half a second is past the delay, so the shadow does appear; it keeps the 3.0 from its
    // creation although the figure is now at 9.0.
    Frames(30);
    EXPECT_TRUE(shadow_->activeSelf());
    EXPECT_FLOAT_EQ(shadow_->transform().position().x, 3.0f);
}

TEST_F(DressingShadow, PausedGameKeepsItHidden) {
    Build("body");
    engine::Time::SetTimeScale(0.0f);
    // Sixty frames would be a full second at normal speed, well past the delay; with the scale at
    // 0 no game time adds up.
    Frames(60);
    EXPECT_FALSE(shadow_->activeSelf());
    engine::Time::SetTimeScale(1.0f);
}

class DressingParticle : public DressingFixture {
protected:
    void SetUp() override {
        DressingFixture::SetUp();
        engine::Templates::Register("Test/Burst", [](engine::World& w, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& o = w.Create("Burst", parent);
            auto& ps = o.Add<engine::ParticleSystem>();
            ps.settings.burst = 6;
            // Equal bounds give every particle 0.3 s, so they still fly after 12 frames (0.2 s)
            // and are gone after 24 (0.4 s).
            ps.settings.lifetimeMin = ps.settings.lifetimeMax = 0.3f;
            auto& effect = o.Add<brawler::DesTroyParticle>();
            effect.particle = {"Test/Mark", "Test/Mark"};
            effect.place = {{2.0f, kStreetY}, {-3.0f, kStreetY}};
            return o;
        });
        engine::Templates::Register("Test/Mark", [](engine::World& w, engine::GameObject* parent) -> engine::GameObject& {
            return w.Create("Mark", parent);
        });
    }
    int ActiveMarks() {
        int n = 0;
        for (const auto& o : world().Objects())
            if (o->Name() == "Mark" && o->activeInHierarchy()) ++n;
        return n;
    }
};

TEST_F(DressingParticle, LeavesItsFollowUpsAndRecyclesItselfOnceTheParticlesStopped) {
    engine::GameObject* burst = engine::ObjectPool::Spawn("Test/Burst", {0.0f, 0.0f});
    ASSERT_NE(burst, nullptr);
    auto* effect = burst->Get<brawler::DesTroyParticle>();
    ASSERT_TRUE(effect->p);
    EXPECT_FALSE(effect->p->IsStopped());
    Frames(12); // 0.2 s: the particles still fly
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_EQ(ActiveMarks(), 0);
    Frames(12);
    EXPECT_FALSE(burst->activeSelf());
    // Idle in the pool means it was handed back and not destroyed, so the effect pointer can be
    // used again below.
    EXPECT_EQ(engine::ObjectPool::IdleCount("Test/Burst"), 1u);
    ASSERT_EQ(ActiveMarks(), 2);
    EXPECT_NE(world().Find("Mark"), nullptr);

    // Spawned again from the pool, it plays again and leaves two more.
    engine::GameObject* again = engine::ObjectPool::Spawn("Test/Burst", {1.0f, 0.0f});
    EXPECT_EQ(again, burst);
    EXPECT_FALSE(effect->p->IsStopped());
    Frames(24);
    EXPECT_FALSE(burst->activeSelf());
    // The two marks of the first run are still active, and the second run adds two.
    EXPECT_EQ(ActiveMarks(), 4);
}

TEST_F(DressingParticle, DestroyRecyclesAtOnce) {
    engine::GameObject* burst = engine::ObjectPool::Spawn("Test/Burst", {0.0f, 0.0f});
    burst->Get<brawler::DesTroyParticle>()->Destroy();
    EXPECT_FALSE(burst->activeSelf());
    EXPECT_EQ(ActiveMarks(), 0);
}

TEST_F(DressingParticle, HoldersFindTheirParts) {
    engine::GameObject& blood = world().Create("Blood");
    blood.Add<engine::ParticleSystem>();
    auto& holder = blood.Add<brawler::BloodController>();
    engine::GameObject& ground = world().Create("Ground");
    ground.Add<brawler::GroundController>();
    world().FlushAwake();
    EXPECT_EQ(holder.ps.Get(), blood.Get<engine::ParticleSystem>());
    EXPECT_EQ(brawler::GroundController::Instance.Get(), ground.Get<brawler::GroundController>());
    world().Destroy(ground);
    // The frame lets the destruction take effect before the static reference is tested.
    Step();
    EXPECT_FALSE(brawler::GroundController::Instance);
}

} // namespace
} // namespace dressing_test
