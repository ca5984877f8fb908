#pragma once
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace tween_test {

// A fresh world with the tween manager hooked in after the routines, a seeded
// generator and a reset clock; Run steps whole frames at a fixed dt.
class WorldFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        engine::Time::Reset();
        engine::Random::Seed(1234);
        engine::TweenManager::Clear();
        world_ = std::make_unique<engine::World>();
        world_->SetAfterRoutinesHook(&engine::TweenManager::Step);
    }
    void TearDown() override {
        world_.reset();
        engine::TweenManager::Clear();
        engine::Time::Reset();
    }

    engine::World& world() { return *world_; }
    engine::GameObject& Make(const char* name) {
        engine::GameObject& o = world_->Create(name);
        world_->FlushAwake();
        return o;
    }
    void Run(int frames, float dt = kDt) {
        for (int i = 0; i < frames; ++i) {
            engine::Time::BeginFrame(dt);
            world_->Step(dt);
        }
    }
    void RunSeconds(float seconds, float dt = kDt) { Run(int(seconds / dt + 0.5f), dt); }

private:
    std::unique_ptr<engine::World> world_;
};

} // namespace tween_test
