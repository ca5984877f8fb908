#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "support/TestWorld.h"

namespace {

// The world matrix made afresh from every local field up the chain, as a transform
// that kept nothing would make it.
engine::Affine FreshWorld(const engine::Transform& t) {
    const engine::Affine local = engine::Affine::TRS(t.localPosition, t.localRotation, t.localScale);
    const engine::Transform* parent = t.Parent();
    return parent ? FreshWorld(*parent) * local : local;
}

bool SameBits(const engine::Affine& a, const engine::Affine& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A chain root > arm > hand > finger and a second root, changed one step at a time
// the ways the game changes transforms; after each step every object's kept matrix,
// position and placement must be what a fresh computation gives, to the bit.
TEST(TransformTest, KeptWorldMatricesFollowEveryChangeUpTheChain) {
    testing_support::TestWorld t;
    engine::World& world = t.world();
    engine::GameObject& root = world.Create("root");
    engine::GameObject& arm = world.Create("arm", &root);
    engine::GameObject& hand = world.Create("hand", &arm);
    engine::GameObject& finger = world.Create("finger", &hand);
    engine::GameObject& other = world.Create("other");
    root.transform().localPosition = {3.0f, -1.0f};
    arm.transform().localRotation = 30.0f;
    hand.transform().localPosition = {1.5f, 0.25f};
    hand.transform().localScale = {-1.0f, 2.0f};
    finger.transform().localPosition = {0.5f, 0.5f};
    other.transform().localPosition = {-7.0f, 4.0f};
    other.transform().localRotation = -45.0f;
    world.FlushAwake();

    const std::vector<engine::Ref<engine::GameObject>> all{root, arm, hand, finger, other};
    struct Step {
        std::string what;
        std::function<void()> change;
    };
    const std::vector<Step> steps{
        {"nothing", [] {}},
        {"the root moves", [&] { root.transform().localPosition.x += 0.125f; }},
        {"the arm turns", [&] { arm.transform().localRotation = 75.0f; }},
        {"the root scales", [&] { root.transform().localScale = {0.5f, 0.5f}; }},
        {"the finger is placed in the world", [&] { finger.transform().SetPosition({10.0f, 2.0f}); }},
        {"the hand is placed in the world", [&] { hand.transform().SetPosition({-2.0f, 6.0f}); }},
        {"the hand moves to the other root", [&] { hand.SetParent(&other); }},
        {"the old chain moves", [&] { root.transform().localPosition.y = 9.0f; }},
        {"the new root turns", [&] { other.transform().localRotation = 10.0f; }},
        {"the hand stands alone", [&] { hand.SetParent(nullptr); }},
        {"the hand moves back under the arm", [&] { hand.SetParent(&arm); }},
        {"the arm turns back", [&] { arm.transform().localRotation = 30.0f; }},
        {"the finger moves to the other root and the arm goes, with the hand", [&] {
             finger.SetParent(&other);
             world.Destroy(arm);
             t.Step();
         }},
        {"the finger moves again", [&] { finger.transform().localPosition = {4.0f, 4.0f}; }},
    };
    for (const Step& step : steps) {
        step.change();
        // Twice: the second read is the one served from what was kept.
        for (int read = 0; read < 2; ++read)
            for (const engine::Ref<engine::GameObject>& o : all) {
                if (!o) continue;
                const engine::Transform& tr = o->transform();
                const engine::Affine fresh = FreshWorld(tr);
                EXPECT_TRUE(SameBits(tr.WorldMatrix(), fresh)) << step.what << ": " << o->Name();
                const engine::Vec2 p = tr.position();
                EXPECT_EQ(std::memcmp(&p, &fresh.tx, sizeof p), 0) << step.what << ": " << o->Name();
            }
    }
}

// A value written again in another form (-0 for 0) is the same value: the matrix
// made from the first form stands, and so does every matrix below it.
TEST(TransformTest, TheSameValueInAnotherFormKeepsTheMatrix) {
    testing_support::TestWorld t;
    engine::World& world = t.world();
    engine::GameObject& parent = world.Create("parent");
    engine::GameObject& child = world.Create("child", &parent);
    child.transform().localPosition = {1.0f, 0.0f};
    world.FlushAwake();
    const engine::Affine before = child.transform().WorldMatrix();
    parent.transform().localRotation = -0.0f;
    EXPECT_TRUE(SameBits(child.transform().WorldMatrix(), before));
    parent.transform().localRotation = 90.0f;
    EXPECT_TRUE(SameBits(child.transform().WorldMatrix(), FreshWorld(child.transform())));
}

// Moving by a world offset and setting the world x alone read the parent's matrix
// once; they place the object exactly where SetPosition with the position read
// first places it, under every kind of parent, a flat one (nothing to place under)
// included, and a parent that turns, mirrors, scales and stands at -0.
TEST(TransformTest, MovingByAnOffsetOrAnXIsSettingThePositionReadFirst) {
    struct Parent {
        const char* what;
        bool present;
        engine::Vec2 position;
        float rotation;
        engine::Vec2 scale;
    };
    const Parent parents[] = {
        {"no parent", false, {}, 0.0f, {1.0f, 1.0f}},
        {"a parent standing still", true, {0.0f, 0.0f}, 0.0f, {1.0f, 1.0f}},
        {"a parent at -0", true, {-0.0f, -0.0f}, -0.0f, {1.0f, 1.0f}},
        {"a moved, turned, mirrored parent", true, {3.25f, -1.5f}, 33.0f, {-1.0f, 0.75f}},
        {"a parent scaled flat", true, {1.0f, 1.0f}, 0.0f, {0.0f, 1.0f}},
        {"a parent far away", true, {1e7f, -3e6f}, 179.0f, {1e-3f, 2e3f}},
    };
    struct Move {
        const char* what;
        void (*mine)(engine::Transform&);
        void (*reference)(engine::Transform&);
    };
    const Move moves[] = {
        {"an x", [](engine::Transform& t) { t.SetWorldX(-2.75f); },
         [](engine::Transform& t) { t.SetPosition({-2.75f, t.position().y}); }},
        {"an x of -0", [](engine::Transform& t) { t.SetWorldX(-0.0f); },
         [](engine::Transform& t) { t.SetPosition({-0.0f, t.position().y}); }},
        {"an offset", [](engine::Transform& t) { t.MoveBy({0.1f, -0.3f}); },
         [](engine::Transform& t) { t.SetPosition(t.position() + engine::Vec2{0.1f, -0.3f}); }},
        {"a tiny offset", [](engine::Transform& t) { t.MoveBy({1e-6f, 0.0f}); },
         [](engine::Transform& t) { t.SetPosition(t.position() + engine::Vec2{1e-6f, 0.0f}); }},
    };
    for (const Parent& p : parents)
        for (const Move& m : moves) {
            SCOPED_TRACE(std::string(p.what) + ", " + m.what);
            testing_support::TestWorld t;
            engine::World& world = t.world();
            std::vector<engine::Transform*> twins;
            for (int i = 0; i < 2; ++i) {
                engine::GameObject* above = p.present ? &world.Create("parent") : nullptr;
                if (above) {
                    above->transform().localPosition = p.position;
                    above->transform().localRotation = p.rotation;
                    above->transform().localScale = p.scale;
                }
                engine::GameObject& o = world.Create("object", above);
                o.transform().localPosition = {0.5f, 2.125f};
                twins.push_back(&o.transform());
            }
            world.FlushAwake();
            // Three times over: each step starts from where the last one left.
            for (int step = 0; step < 3; ++step) {
                m.mine(*twins[0]);
                m.reference(*twins[1]);
                const engine::Vec2 a = twins[0]->localPosition, b = twins[1]->localPosition;
                EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << step;
            }
        }
}

} // namespace
