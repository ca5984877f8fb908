#pragma once
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"

namespace testing_support {

// A fresh world stepped at a fixed 1/60 s through the program's own frame loop
// (the process around it is fresh for every test).
class TestWorld {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    TestWorld() {
        engine::Random::Seed(12345);
        world_ = engine::FrameLoop::CreateWorld();
    }
    ~TestWorld() { world_.reset(); }

    engine::World& world() { return *world_; }
    void Step(float dt = kDt) { engine::FrameLoop::Step(*world_, dt); }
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
