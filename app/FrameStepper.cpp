#include "app/FrameStepper.h"

#include "engine/loop/FrameLoop.h"
#include "game/core/PendingChanges.h"
#include "game/scenes/GameSetup.h"

namespace brawler {

void FrameStepper::Step(engine::World& world, float dt, const std::function<void()>& feedInput) {
    engine::FrameLoop::Step(world, dt, [&feedInput] {
        if (feedInput) feedInput();
        GameSetup::BeforeFrame();
        // Without waiting: a save still busy is tried again on the next frame.
        if (PendingChanges::Any()) PendingChanges::Retry(0);
    });
}

} // namespace brawler
