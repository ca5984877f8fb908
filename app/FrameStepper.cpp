#include "app/FrameStepper.h"

#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "game/scenes/GameSetup.h"

namespace brawler {

std::unique_ptr<engine::World> FrameStepper::CreateWorld() { return engine::FrameLoop::CreateWorld(); }

void FrameStepper::Step(engine::World& world, float dt, const std::function<void()>& feedInput) {
    engine::FrameLoop::Step(world, dt, [&feedInput] {
        if (feedInput) feedInput();
        GameSetup::BeforeFrame();
    });
}

} // namespace brawler
