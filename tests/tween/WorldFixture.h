#pragma once
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"

namespace tween_test {

// A fresh world with the tween manager hooked in after the routines and a seeded
// generator; Run steps whole frames of the program's loop at a fixed dt.
class WorldFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        engine::Random::Seed(1234);
        world_ = engine::FrameLoop::CreateWorld();
    }
    void TearDown() override { world_.reset(); }

    engine::World& world() { return *world_; }
    engine::GameObject& Make(const char* name) {
        engine::GameObject& o = world_->Create(name);
        world_->FlushAwake();
        return o;
    }
    void Run(int frames, float dt = kDt) {
        for (int i = 0; i < frames; ++i) engine::FrameLoop::Step(*world_, dt);
    }
    void RunSeconds(float seconds, float dt = kDt) { Run(int(seconds / dt + 0.5f), dt); }

private:
    std::unique_ptr<engine::World> world_;
};

} // namespace tween_test
