#pragma once
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace testing_support {

// A fresh world with reset clocks and input, stepped at a fixed 1/60 s.
class TestWorld {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    TestWorld() {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::SceneManager::Reset();
        engine::Random::Seed(12345);
        world_ = std::make_unique<engine::World>();
    }
    ~TestWorld() { world_.reset(); }

    engine::World& world() { return *world_; }
    void Step(float dt = kDt) {
        engine::Time::BeginFrame(dt, world_->Paused());
        world_->Step(dt);
        engine::SceneManager::Process(*world_);
        engine::Input::BeginFrame();
    }
    void StepSeconds(float seconds, float dt = kDt) {
        const int frames = int(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) Step(dt);
    }
    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) Step(dt);
    }
    // Steps until done() holds or the time runs out; false on time-out.
    template <class F>
    bool StepUntil(F done, float maxSeconds) {
        for (float t = 0.0f; t < maxSeconds; t += kDt) {
            if (done()) return true;
            Step();
        }
        return done();
    }

private:
    std::unique_ptr<engine::World> world_;
};

} // namespace testing_support
